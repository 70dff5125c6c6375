#pragma once

namespace Engine {
class ComponentRegistry;
}

/// Lets templates name the interface foundation's components.
void RegisterCoreComponents(Engine::ComponentRegistry& registry);
