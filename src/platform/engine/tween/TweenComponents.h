/*
 * Declares the one call that adds the tween components to a registry.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterTweenComponents(ComponentRegistry& registry);

}  // namespace Engine
