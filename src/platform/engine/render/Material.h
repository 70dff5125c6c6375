#pragma once

#include "platform/engine/scene/Math.h"

namespace Engine {

/// Tints the models that share it (by `std::shared_ptr`). Mid grey leaves their colours as they are, a
/// lighter colour brightens them, and an alpha below 1 lets the scene show through.
struct Material {
  Color color{0.5f, 0.5f, 0.5f, 1};
};

}  // namespace Engine
