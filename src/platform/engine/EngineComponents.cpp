#include "platform/engine/EngineComponents.h"

namespace Engine {

void RegisterEngineComponents([[maybe_unused]] ComponentRegistry& registry) {}

}  // namespace Engine
