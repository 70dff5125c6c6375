/*
 * Lets a caller register the widget components without including their headers.
 */
#pragma once

namespace Engine {

class ComponentRegistry;

void RegisterWidgetComponents(ComponentRegistry& registry);

}  // namespace Engine
