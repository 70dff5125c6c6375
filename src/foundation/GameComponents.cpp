#include "foundation/GameComponents.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/startup/HostMessageReceiver.h"
#include "foundation/startup/NotificationComponent.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "progression/cards/CardComponent.h"
#include "progression/keepers/MagicStoreKeeperCompoment.h"
#include "ui/core/CoreComponents.h"
#include "ui/main/loading/UI_Loading.h"

namespace Halvora {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  registry.Add<GameEntry>("GameEntry");
  registry.Add<HostMessageReceiver>("HostMessageReceiver");
  registry.Add<NotificationComponent>("NotificationComponent");
  registry.Add<CardComponent>("CardComponent");
  registry.Add<MagicStoreKeeperCompoment>("MagicStoreKeeperCompoment");
  registry.Add<UI_Loading>("UI_Loading");
  RegisterCoreComponents(registry);
}

}  // namespace Halvora
