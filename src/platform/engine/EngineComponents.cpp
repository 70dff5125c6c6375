#include "platform/engine/EngineComponents.h"

#include "platform/engine/render/RenderComponents.h"

#include "platform/engine/widgets/WidgetComponents.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterRenderComponents(registry);
  RegisterWidgetComponents(registry);
}

}  // namespace Engine
