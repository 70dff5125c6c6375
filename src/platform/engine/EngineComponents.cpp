/*
 * Fills the component registry by calling the render, tween, widget and input registration
 * functions in turn.
 */
#include "platform/engine/EngineComponents.h"

#include "platform/engine/input/InputComponents.h"
#include "platform/engine/render/RenderComponents.h"
#include "platform/engine/tween/TweenComponents.h"
#include "platform/engine/widgets/WidgetComponents.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  // Adding a name twice replaces the earlier maker, so a shared name would go to the later group.
  RegisterRenderComponents(registry);
  RegisterTweenComponents(registry);
  RegisterWidgetComponents(registry);
  RegisterInputComponents(registry);
}

}  // namespace Engine
