#pragma once

#include <string>

#include "platform/engine/scene/Signal.h"

namespace Engine {

/// The texts that the application hosting the game sends it between frames; a service of the world.
struct HostMessages {
  Signal<const std::string&> Received;
};

}  // namespace Engine
