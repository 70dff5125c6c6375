#include "ui/core/CoreComponents.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/core/components/UIButtonTabController.h"
#include "ui/core/widgets/UIButton.h"
#include "ui/core/widgets/UISound.h"

void RegisterCoreComponents(Engine::ComponentRegistry& registry) {
  using namespace Orvel::Components::UI;
  registry.Add<UIButton>("UIButton");
  registry.Add<UISound>("UISound");
  registry.Add<UIButtonTabController>("UIButtonTabController");
}
