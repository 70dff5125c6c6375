/*
 * Lets callers register the render components without including the registry's header.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterRenderComponents(ComponentRegistry& registry);

}  // namespace Engine
