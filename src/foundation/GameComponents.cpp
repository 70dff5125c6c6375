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
#include "simulation/buttons/SceneButtonEntrance.h"
#include "simulation/buttons/SceneButtonQueue.h"
#include "simulation/buttons/SceneButtonUnlock.h"
#include "simulation/camera/TouchCamera.h"
#include "simulation/entity/CollectMoneyEffect.h"
#include "simulation/entity/Eff_Guangxiao.h"
#include "simulation/map/IslandMap.h"
#include "simulation/shop/IslandShopConfigHelper.h"
#include "ui/core/CoreComponents.h"
#include "ui/core/FlashMaterial.h"
#include "ui/main/UI_Main.h"
#include "ui/main/loading/UI_Loading.h"
#include "ui/rewards/StoreScreens.h"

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
  registry.Add<UI_Main>("UI_Main");
  RegisterStoreScreens(registry);
  registry.Add<Orvel::Components::FlashMaterial>("FlashMaterial");
  registry.Add<Game::IslandMap>("IslandMap");
  registry.Add<TouchCamera>("TouchCamera");
  registry.Add<SceneButtonEntrance>("SceneButtonEntrance");
  registry.Add<SceneButtonQueue>("SceneButtonQueue");
  registry.Add<SceneButtonUnlockMoney>("SceneButtonUnlockMoney");
  registry.Add<SceneButtonUnlockCoin>("SceneButtonUnlockCoin");
  registry.Add<IslandShopConfigHelper>("IslandShopConfigHelper");
  registry.Add<Game::CollectMoneyEffect>("CollectMoneyEffect");
  registry.Add<Eff_Guangxiao>("Eff_Guangxiao");
  registry.Add<TreasureBoxAnimation>("TreasureBoxAnimation");
}

}  // namespace Halvora
