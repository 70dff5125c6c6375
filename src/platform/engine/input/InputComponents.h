#pragma once

namespace Engine {

class ComponentRegistry;

/// Adds the colliders, the island's camera control, the controls and the layouts.
void RegisterInputComponents(ComponentRegistry& registry);

}  // namespace Engine
