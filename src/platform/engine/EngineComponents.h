#pragma once

namespace Engine {

class ComponentRegistry;

/// Lets templates name every component of the engine.
void RegisterEngineComponents(ComponentRegistry& registry);

}  // namespace Engine
