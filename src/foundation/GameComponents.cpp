#include "foundation/GameComponents.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/startup/HostMessageReceiver.h"
#include "foundation/startup/NotificationComponent.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/services/ServiceComponents.h"
#include "progression/achievements/AchievementComponent.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/cards/CardComponent.h"
#include "progression/keepers/MagicStoreKeeperCompoment.h"
#include "progression/offers/PurchaserComponent.h"
#include "progression/rewards/GiftManager.h"
#include "progression/rewards/IslandComponent.h"
#include "progression/rewards/ShopComponent.h"
#include "progression/video/AdvertisementComponent.h"
#include "ui/core/CoreComponents.h"
#include "ui/main/loading/UI_Loading.h"

namespace Halvora {

void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  registry.Add<GameEntry>("GameEntry");
  registry.Add<HostMessageReceiver>("HostMessageReceiver");
  registry.Add<ShopComponent>("ShopComponent");
  registry.Add<AchievementComponent>("AchievementComponent");
  registry.Add<CardComponent>("CardComponent");
  registry.Add<MagicStoreKeeperCompoment>("MagicStoreKeeperCompoment");
  registry.Add<AdvertisementComponent>("AdvertisementComponent");
  registry.Add<IslandComponent>("IslandComponent");
  registry.Add<NotificationComponent>("NotificationComponent");
  registry.Add<PurchaserComponent>("PurchaserComponent");
  registry.Add<AnalysisManager>("AnalysisManager");
  registry.Add<GiftManager>("GiftManager");
  registry.Add<ButtonAdvertisementLoader>("ButtonAdvertisementLoader");
  Services::RegisterServiceComponents(registry);
  registry.Add<UI_Loading>("UI_Loading");
  RegisterCoreComponents(registry);
}

}  // namespace Halvora
