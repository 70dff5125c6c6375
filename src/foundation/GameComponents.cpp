/*
 * Fills the component registry with the game's own types, pairing each one with the text by which
 * templates name it. The function runs straight through with no branch and returns nothing: single
 * types go in through Add, and helper functions that take the same registry bring in further
 * groups from their own modules. The registry belongs to the caller and nothing is stored on this
 * side, so what a template can name depends on what this run has put into the registry.
 */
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
#include "simulation/buttons/SceneButtonPurchaserPackage.h"
#include "simulation/buttons/SceneButtonQueue.h"
#include "simulation/buttons/SceneButtonUnlock.h"
#include "simulation/camera/TouchCamera.h"
#include "simulation/entity/CollectMoneyEffect.h"
#include "simulation/entity/Eff_Guangxiao.h"
#include "simulation/extras/CameraControls.h"
#include "simulation/extras/Customer.h"
#include "simulation/extras/Map.h"
#include "simulation/map/IslandMap.h"
#include "simulation/shop/IslandShopConfigHelper.h"
#include "tutorial/GuideManager.h"
#include "tutorial/widgets/UI_Guide.h"
#include "ui/core/CoreComponents.h"
#include "ui/core/FlashMaterial.h"
#include "ui/main/PopupArguments.h"
#include "ui/main/UI_Main.h"
#include "ui/main/extras/UI_Game.h"
#include "ui/main/hud/HudBadges.h"
#include "ui/main/loading/UI_Loading.h"
#include "ui/main/manager/UI_Manager.h"
#include "ui/main/map/UI_Map.h"
#include "ui/main/setting/UI_Setting.h"
#include "ui/main/shop/ShopDetailComponents.h"
#include "ui/main/tips/UI_Tips.h"
#include "ui/main/unlock/UI_UnLock.h"
#include "ui/rewards/RewardComponents.h"
#include "ui/rewards/StoreScreens.h"

namespace Halvora {

// A new component needs its header above and a line here, or a place in one of the helper
// functions. The compiler checks the type argument but not the text, so a mistyped name still
// builds and only shows when a template asks for it.
void RegisterGameComponents(Engine::ComponentRegistry& registry) {
  registry.Add<GameEntry>("GameEntry");
  registry.Add<HostMessageReceiver>("HostMessageReceiver");
  registry.Add<ShopComponent>("ShopComponent");
  registry.Add<AchievementComponent>("AchievementComponent");
  registry.Add<CardComponent>("CardComponent");
  // Type and text share this spelling but are independent of each other. Renaming the class alone
  // leaves the name that templates use as it was; changing the text breaks the templates that
  // still hold the old one.
  registry.Add<MagicStoreKeeperCompoment>("MagicStoreKeeperCompoment");
  registry.Add<AdvertisementComponent>("AdvertisementComponent");
  registry.Add<IslandComponent>("IslandComponent");
  registry.Add<NotificationComponent>("NotificationComponent");
  registry.Add<PurchaserComponent>("PurchaserComponent");
  registry.Add<AnalysisManager>("AnalysisManager");
  registry.Add<GiftManager>("GiftManager");
  registry.Add<ButtonAdvertisementLoader>("ButtonAdvertisementLoader");
  // Passes on the same registry, so these components end up beside the ones added here, though
  // their types and names are listed in that function.
  Services::RegisterServiceComponents(registry);
  registry.Add<UI_Loading>("UI_Loading");
  RegisterCoreComponents(registry);
  registry.Add<UI_Main>("UI_Main");
  registry.Add<UI_Main_Manager>("UI_Main_Manager");
  registry.Add<UI_Main_TaskBar>("UI_Main_TaskBar");
  registry.Add<UI_ButtonProfitDouble>("UI_ButtonProfitDouble");
  registry.Add<UI_SolicitVisitorSpeedUpCountDown>("UI_SolicitVisitorSpeedUpCountDown");
  // The text leaves out the namespaces, here and for the other qualified types below. Two classes
  // with the same short name in different namespaces would therefore compete for one name.
  registry.Add<Halvora::UI::UI_Game>("UI_Game");
  RegisterShopDetailComponents(registry);
  // Takes no registry, unlike its neighbours, so it does not depend on the one that the caller
  // passed in.
  RegisterPopupArguments();
  RegisterRewardComponents(registry);
  // The main popups and the loading form.
  registry.Add<UI_Manager>("UI_Manager");
  registry.Add<UI_Map>("UI_Map");
  registry.Add<UI_Setting>("UI_Setting");
  registry.Add<UI_Tips>("UI_Tips");
  registry.Add<UI_UnLock>("UI_UnLock");
  RegisterStoreScreens(registry);
  registry.Add<Orvel::Components::FlashMaterial>("FlashMaterial");
  registry.Add<Game::IslandMap>("IslandMap");
  registry.Add<TouchCamera>("TouchCamera");
  registry.Add<SceneButtonEntrance>("SceneButtonEntrance");
  registry.Add<SceneButtonQueue>("SceneButtonQueue");
  // The money and the coin variant are separate types, so a template chooses between them by name
  // alone.
  registry.Add<SceneButtonUnlockMoney>("SceneButtonUnlockMoney");
  registry.Add<SceneButtonUnlockCoin>("SceneButtonUnlockCoin");
  registry.Add<SceneButtonPurchaserPackage>("SceneButtonPurchaserPackage");
  registry.Add<IslandShopConfigHelper>("IslandShopConfigHelper");
  registry.Add<Game::CollectMoneyEffect>("CollectMoneyEffect");
  registry.Add<Eff_Guangxiao>("Eff_Guangxiao");
  registry.Add<TreasureBoxAnimation>("TreasureBoxAnimation");
  registry.Add<Customer>("Customer");
  registry.Add<GameController>("GameController");
  registry.Add<Map>("Map");
  registry.Add<CameraController>("CameraController");
  registry.Add<VisitorQueue>("VisitorQueue");
  registry.Add<CameraDragMoveExtension>("CameraDragMoveExtension");
  registry.Add<CasherMoney>("CasherMoney");
  // The tutorial.
  registry.Add<Guide::GuideManager>("GuideManager");
  registry.Add<Guide::UI_Guide>("UI_Guide");
  registry.Add<Guide::UIGuidePointer>("UIGuidePointer");
  registry.Add<UIGuideDialog>("UIGuideDialog");
  registry.Add<UIGuideMask>("UIGuideMask");
}

}  // namespace Halvora
