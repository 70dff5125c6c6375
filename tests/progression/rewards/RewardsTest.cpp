#include <gtest/gtest.h>

#include "GameFixture.h"
#include "foundation/records/PlayerData.h"
#include "platform/framework/data/SettingStore.h"
#include "progression/rewards/IslandComponent.h"
#include "progression/rewards/ShopComponent.h"

namespace Halvora {
namespace {

using Rewards = GameFixture;

TEST_F(Rewards, BoxPricesRiseFourteenfoldAndSurviveASave) {
  IslandComponent& islands = GameEntry::Island();
  EXPECT_EQ(islands.GetMoneyBoxById(1).Value(), 750'000'000.0);
  islands.IncreaseBoxMoney(1);
  islands.IncreaseBoxMoney(1);
  EXPECT_EQ(islands.GetMoneyBoxById(1).Value(), 147'000'000'000.0);
  EXPECT_EQ(islands.GetMoneyBoxById(2).Value(), 750'000'000.0);
  islands.Save();
  GameEntry::Setting().SetString("IslandData",
                                 R"({"_keys":[1],"_values":[{"moneyBox":{"currencyType":1,"value":5}}]})");
  islands.Load();
  EXPECT_EQ(islands.GetMoneyBoxById(1).Value(), 750'000'000.0);  // at or below the floor reads as the floor
  GameEntry::Setting().SetString("IslandData", "not json");
  islands.Load();
  EXPECT_EQ(islands.GetMoneyBoxById(1).Value(), 750'000'000.0);
}

TEST_F(Rewards, FreeGoldBarsComeEveryFourHours) {
  GameEntry::playerData = PlayerData::CreateSample();
  ShopComponent& shop = GameEntry::Shop();
  shop.Load();
  EXPECT_EQ(shop.FetchFreeCoin().Value(), 4);
  EXPECT_EQ(shop.FetchFreeCoin().Value(), 0);
  EXPECT_EQ(GameEntry::playerData->FreeCoinFecthTime, Engine::DateTime::Now());
  m_Clock.Advance(Engine::TimeSpan::FromHours(4));
  EXPECT_EQ(shop.FetchFreeCoin().Value(), 4);
  shop.SetTreasureBoxCount(3);
  EXPECT_EQ(shop.TreasureBoxCount(), 3);
  GameEntry::playerData.reset();
}

TEST_F(Rewards, TheDailyGiftIsKeptByLocalDate) {
  EXPECT_EQ(ShopComponent::DailyGift::DateKey(Engine::DateTime::Now()), "2027-1-4");
  ShopComponent::DailyGift& daily = GameEntry::Shop().Daily();
  EXPECT_TRUE(daily.HasGiftToday());
  daily.SetTodayRewarded();
  EXPECT_FALSE(daily.HasGiftToday());
  m_Clock.Advance(Engine::TimeSpan::FromHours(15));
  EXPECT_TRUE(daily.HasGiftToday());
}

}  // namespace
}  // namespace Halvora
