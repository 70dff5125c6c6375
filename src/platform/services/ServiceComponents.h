#pragma once

namespace Engine {
class ComponentRegistry;
}

namespace Services {

/// Lets templates name the components of the local stand-ins.
void RegisterServiceComponents(Engine::ComponentRegistry& registry);

}  // namespace Services
