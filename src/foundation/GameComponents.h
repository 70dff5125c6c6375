#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Halvora {

/// Lets templates name the game's own components.
void RegisterGameComponents(Engine::ComponentRegistry& registry);

}  // namespace Halvora
