#include "ui/rewards/StoreScreens.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/rewards/award/UI_Award.h"
#include "ui/rewards/gifts/UI_RookieGift.h"
#include "ui/rewards/gifts/UI_TimeGift.h"
#include "ui/rewards/promotion/UI_Cuxiao.h"
#include "ui/rewards/random/UI_RandomReward.h"
#include "ui/rewards/store/UI_Shop.h"
#include "ui/rewards/store/UI_ShopSections.h"
#include "ui/rewards/tasks/UI_Task.h"
#include "ui/rewards/video/UI_AdRewardVideo.h"

void RegisterStoreScreens(Engine::ComponentRegistry& registry) {
  registry.Add<UI_Award>("UI_Award");
  registry.Add<UI_RandomReward>("UI_RandomReward");
  registry.Add<UI_RookieGift>("UI_RookieGift");
  registry.Add<UI_TimeGift>("UI_TimeGift");
  registry.Add<UI_Cuxiao>("UI_Cuxiao");
  registry.Add<UI_Task>("UI_Task");
  registry.Add<UI_AdRewardVideo>("UI_AdRewardVideo");
  registry.Add<UI_Shop>("UI_Shop");
  registry.Add<UI_Shop_FreeCoin>("UI_Shop_FreeCoin");
  registry.Add<UI_Shop_FreeMoney>("UI_Shop_FreeMoney");
  registry.Add<UI_Shop_Exchange>("UI_Shop_Exchange");
  registry.Add<UI_Shop_VideoRewardDaily>("UI_Shop_VideoRewardDaily");
  registry.Add<UI_Shop_VideoRewardItem>("UI_Shop_VideoRewardItem");
  registry.Add<UI_Shop_ADProgress>("UI_Shop_ADProgress");
  registry.Add<UI_Shop_PackageView>("UI_Shop_PackageView");
  registry.Add<UI_Shop_PurchaseView>("UI_Shop_PurchaseView");
  registry.Add<UI_Purchase_Render_Coin>("UI_Purchase_Render_Coin");
  registry.Add<UI_Purchase_Render_Package>("UI_Purchase_Render_Package");
}
