#include "platform/engine/EngineComponents.h"

#include "platform/engine/widgets/WidgetComponents.h"

namespace Engine {

void RegisterEngineComponents(ComponentRegistry& registry) {
  RegisterWidgetComponents(registry);
}

}  // namespace Engine
