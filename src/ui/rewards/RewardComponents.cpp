/*
 * Registers the reward, card and keeper screens by name and fills the static hooks through which
 * the main HUD and the shop popup reach them. The hooks build each screen's own argument type
 * inside a std::any, so their callers need not know these types.
 */
#include "ui/rewards/RewardComponents.h"

#include "foundation/Constants.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "ui/main/UI_Main.h"
#include "ui/main/shop/UI_ShopInfo_Tabs.h"
#include "ui/rewards/card/UI_Card.h"
#include "ui/rewards/card/UI_DrawCard.h"
#include "ui/rewards/magic/UI_Magic.h"
#include "ui/rewards/magic/UI_MagicInfo.h"
#include "ui/rewards/magic/UIlihua.h"
#include "ui/rewards/reward/UI_Reward.h"

void RegisterRewardComponents(Engine::ComponentRegistry& registry) {
  registry.Add<UI_Reward>("UI_Reward");
  registry.Add<UI_Card>("UI_Card");
  registry.Add<UI_DrawCard>("UI_DrawCard");
  registry.Add<UI_Magic>("UI_Magic");
  registry.Add<UI_MagicInfo>("UI_MagicInfo");
  registry.Add<UIlihua>("UIlihua");
  const auto cards = [](Halvora::Game::ShopGame& game, Halvora::IslandData& islandData) {
    // The argument stores addresses, so the game and the island data must outlive its use.
    return std::any(UI_Card::UICardDto{.islandData = &islandData, .game = &game});
  };
  // Both asset paths open with the same kind of argument, so they share one factory.
  UI_Main::openArguments[UI_Card::AssetPath] = cards;
  UI_Main::openArguments[UI_Card::ShopAssetPath] = cards;
  Halvora::UI::UI_ShopInfo_Card::drawCardArgument = [] {
    return std::any(UI_Card::Data{.tabId = UI_Card::TabId::Shop});
  };
  UI_Main::openArguments[UI_Magic::AssetPath] = [](Halvora::Game::ShopGame& game, Halvora::IslandData&) {
    return std::any(UI_Magic::UIMagicDto{.game = &game});
  };
  UI_Main::dailyReward = [](const Halvora::Money& money) {
    const UI_Reward::RewardContent gift{.rewardType = UI_Reward::RewardType::Daily,
                                        .money = money,
                                        .num = Halvora::Constant::GameConfig::DailyGiftGoldBars};
    // The gift goes either to the popup or straight to the player's credit, never to both.
    if (UI_Reward::Ready()) {
      UI_Reward::Deal(gift);
    } else {
      UI_Reward::Credit(gift);
    }
  };
}
