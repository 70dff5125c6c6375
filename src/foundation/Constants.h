#pragma once

#include <limits>
#include <string_view>

#include "platform/engine/host/TimeSpan.h"
#include "platform/framework/data/Language.h"

namespace Halvora::Constant {

/// Balance and timing. Plain numbers that stand for a time are seconds.
namespace GameConfig {

// Start-up
inline constexpr int LoadingTime = 5;
inline constexpr Framework::Language ForceLanguage = Framework::Language::English;
inline constexpr bool ShowMeTheMoney = false;

// Visitors
inline constexpr bool ManualSolicitEnabled = true;
inline constexpr float VisitorComeIntervalMin = 1.0f;
inline constexpr float VisitorComeIntervalMax = 4.0f;
/// Taken off the longest interval for each shop after the first.
inline constexpr float OpenShopSolicitVisitorDecreaseInterval = 0.5f;
/// The interval under turbo.
inline constexpr float SolicitVisitorIntervalMin = 0.6f;
inline constexpr float SolicitVisitorTurboDuration = 120.0f;
inline constexpr float VisitorShoppingJoinQueueWaitTimeMax = 2.0f;
inline constexpr float VisitorShoppingMoveSpeed = 6.0f;
inline constexpr float VisitorLeaveMoveSpeed = 8.0f;

// Shops and research
/// How much research one gold bar buys.
inline constexpr int CommodityUpgradeCoinTimeExchangeRate = 240;
inline constexpr auto CommodityUpgradeReduceTimeSpan = Engine::TimeSpan::FromMinutes(30);
inline constexpr int UnlockShopCoinMin = 3;
/// A plot is offered for gold bars only up to this price.
inline constexpr int UnlockShopCoinLimit = 30;

// The manager's ship
inline constexpr float MortgageCollectMoneyDurationMin = 1.5f;
inline constexpr float MortgageCollectMoneyDurationMax = 3.0f;
inline constexpr float CollectMoneyEffectMinDuration = 1.1f;
inline constexpr float CollectMoneyEffectMaxDuration = 1.9f;
inline constexpr auto MortgageTurboTime = Engine::TimeSpan::FromMinutes(5);

// Boosts and offline earnings
inline constexpr float ProfitDoubleTime = 300.0f;
inline constexpr auto PromotionTimeMax = Engine::TimeSpan::FromHours(20);
inline constexpr auto PromotionTimeAddStep = Engine::TimeSpan::FromHours(4);
inline constexpr int MinOfflineProfitSeconds = 5;
inline constexpr int MaxOfflineProfileSeconds = std::numeric_limits<int>::max();
/// The gold bars that triple the offline earnings.
inline constexpr int guaji_jintiao = 25;

// The store: money is measured in seconds of income, and `shop_moneyN` costs `shop_buy_moneyN` gold bars.
inline constexpr float shop_base_money = 500.0f;
inline constexpr float shop_freemoney = 600.0f;
inline constexpr float shop_money1 = 1800.0f;
inline constexpr float shop_money2 = 9000.0f;
inline constexpr int shop_buy_money1 = 12;
inline constexpr int shop_buy_money2 = 60;
inline constexpr double libao_multiple = 45000.0;

// Treasure boxes: the first price in money, its growth with each box, and the price in gold bars.
inline constexpr double card_base_money = 750'000'000.0;
inline constexpr float card_multiple_money = 14.0f;
inline constexpr int card_base_jintiao = 25;

// Free rewards
inline constexpr float AwardTime = 30.0f;
/// How long the HUD must stay on top before the random award appears.
inline constexpr int random_award = 300;
inline constexpr int random_award_duration = 30;
inline constexpr float RandomRewardInterval = 30.0f;
inline constexpr float RandomRewardShowDuration = 15.0f;
inline constexpr int RandomVideoRewardMoneyTime = 600;
inline constexpr int DailyVideoRewardMoneyTime = 900;
inline constexpr int DailyGiftGoldBars = 2;
inline constexpr auto FreeCoinInterval = Engine::TimeSpan::FromHours(4);
inline constexpr int FreeCoinNum = 4;

}  // namespace GameConfig

/// The statistics channel, and the labels that say where a video was offered.
namespace Analysis {

inline constexpr std::string_view Channel = "default";
inline constexpr bool InitOnStart = true;
/// The accounts' keys are build settings, empty unless the build gives them.
inline constexpr std::string_view StatisticsAppKey = HALVORA_STATISTICS_APP_KEY;
inline constexpr std::string_view AttributionDevKey = HALVORA_ATTRIBUTION_DEV_KEY;
/// The application's own package identifier.
inline constexpr std::string_view PackageId = "net.halvora.game";

inline constexpr std::string_view AdLabelOfflineProfitDouble = "offline";
inline constexpr std::string_view AdLabelDailyGift = "daily_gift";
inline constexpr std::string_view AdLabelSolicitVisitor = "solicit_visitor";
inline constexpr std::string_view AdLabelManagerSpeedUp = "manager";
inline constexpr std::string_view AdLabelDoubleProfit = "double";
inline constexpr std::string_view AdLabelRandom = "random";
inline constexpr std::string_view AdLabelResearch = "research";
inline constexpr std::string_view AdLabelShopPackage = "shop_package";
inline constexpr std::string_view AdLabelFreeCoin = "freecoin";
inline constexpr std::string_view AdLabelFreeMoney = "freemoney";
inline constexpr std::string_view AdLabelShopDaily = "shop_daily";

}  // namespace Analysis

/// The account with the video service: a build setting, empty unless the build gives it.
namespace Ad {

inline constexpr std::string_view MediationAppKey = HALVORA_MEDIATION_APP_KEY;

}  // namespace Ad

namespace DataSaveKey {

inline constexpr std::string_view Achievement = "Achievement";
inline constexpr std::string_view PlayerData = "PlayerData";
inline constexpr std::string_view PlayerCardData = "PlayerCardData";
inline constexpr std::string_view IslandData = "IslandData";
inline constexpr std::string_view GuideStep = "GuideStep";
/// The latest wall-clock time the game has seen, as decimal ticks: the clock never runs earlier than that.
inline constexpr std::string_view LatestTime = "LatestTime";

}  // namespace DataSaveKey

/// Ids in the audio table.
namespace Sound {

inline constexpr int ShopUpgrade = 101;
inline constexpr int Upgrade = 101;
inline constexpr int PayMoney = 102;
inline constexpr int OpenBox = 105;

}  // namespace Sound

namespace UI {

inline constexpr bool ShopSingleTab = false;

}  // namespace UI

namespace Market {

/// The stores that the offer table can have rows for.
enum class Type { FirstStore = 1, SecondStore = 2 };

inline constexpr Type MarketType = Type::SecondStore;

}  // namespace Market

/// Among loads that wait, the higher number goes first.
namespace AssetPriority {

inline constexpr int ConfigAsset = 100;
inline constexpr int DataTableAsset = 100;
inline constexpr int DictionaryAsset = 100;
inline constexpr int FontAsset = 50;
inline constexpr int UIFormAsset = 50;
inline constexpr int SoundAsset = 30;
inline constexpr int UISoundAsset = 30;
inline constexpr int MusicAsset = 20;
inline constexpr int SceneAsset = 0;

}  // namespace AssetPriority
}  // namespace Halvora::Constant
