/*
 * Registers the store, gift, task and award screens by name, and gives the HUD the functions that
 * build their opening arguments. Each function turns HUD-side values, such as the game, a tab
 * number or an award type, into the data type of the screen concerned.
 */
#include "ui/rewards/StoreScreens.h"

#include <algorithm>

#include "platform/engine/assets/ComponentRegistry.h"
#include "progression/rewards/GiftManager.h"
#include "simulation/game/ShopGame.h"
#include "ui/main/UI_Main.h"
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
  UI_Main::openArguments[UI_Cuxiao::AssetPath] = [](Halvora::Game::ShopGame& game, Halvora::IslandData&) {
    return std::any(UI_Cuxiao::UICuxiaoDto{._game = &game});
  };
  UI_Main::openArguments[UI_RookieGift::AssetPath] = [](Halvora::Game::ShopGame& game, Halvora::IslandData&) {
    // The profit speed is read when the argument is built; the gift screen receives that figure
    // and no link to the game.
    return std::any(UI_RookieGift::UIRookieGiftDto{._profitSpeed = game.ProfitSpeed()});
  };
  UI_Main::openArguments[UI_TimeGift::AssetPath] = [](Halvora::Game::ShopGame& game, Halvora::IslandData&) {
    // The HUD's gift kinds follow the rookie gift in the same order as the time gifts' own.
    using Kind = Halvora::GiftManager::Type;
    // Carries the distance from Time1 over to the screen's own enum: a kind two after Time1 gives
    // 2 and so the type two after its Time1. A kind before Time1 gives a negative distance, which
    // is raised to 0 and shows the first time gift. Both enums must keep the same order for this
    // to hold.
    const int shown = static_cast<int>(Halvora::GiftManager::GetGiftType()) - static_cast<int>(Kind::Time1);
    const auto type =
        static_cast<UI_TimeGift::Type>(static_cast<int>(UI_TimeGift::Type::Time1) + std::max(shown, 0));
    return std::any(UI_TimeGift::UITimeGiftDto{.type = type, ._profitSpeed = game.ProfitSpeed()});
  };
  UI_Main::storeTabArgument = [](int tabId) {
    // The number is cast unchecked, so callers must pass a value of UI_Shop::TabId.
    return std::any(UI_Shop::Data{.tabId = static_cast<UI_Shop::TabId>(tabId)});
  };
  UI_Main::awardArgument = [](UI_Main::AwardType type, const Halvora::Money& money) {
    // The HUD and the popup have separate enums, so the type is translated by name and not by
    // value. Anything but jintiao becomes money.
    const auto awardType =
        type == UI_Main::AwardType::jintiao ? UI_Award_Type::jintiao : UI_Award_Type::money;
    return std::any(UI_Award::UIAwardDto{._type = awardType, .money = money});
  };
}
