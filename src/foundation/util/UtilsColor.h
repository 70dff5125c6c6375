#pragma once

#include <string_view>

#include "platform/engine/scene/Math.h"

namespace Halvora::UtilsColor {

/// The opaque colour "RRGGBB". An empty text, or one that is not hexadecimal, gives transparent black.
Engine::Color GetColor(std::string_view text);

}  // namespace Halvora::UtilsColor
