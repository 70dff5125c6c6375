/*
 * Works through the arithmetic of the records: shop prices, research times and costs, and what an
 * island keeps when it starts over. Figures come from the fixture's tables, and research advances
 * only when a test moves the clock and then has the dish check itself. Many cases sit one unit or
 * one tick on either side of a threshold, and several feed in infinity, NaN or zero to show that
 * the searches end and the results stay in range.
 */
#include <cmath>
#include <limits>

#include "foundation/records/RecordsFixture.h"
#include "foundation/records/ShopFieldData.h"

namespace Halvora {
namespace {

using Engine::TimeSpan;

constexpr double Infinity = std::numeric_limits<double>::infinity();
constexpr int LargestInt = std::numeric_limits<int>::max();

using ShopRecord = RecordsFixture;
using Research = RecordsFixture;
using IslandRecord = RecordsFixture;

TEST_F(ShopRecord, DishPriceGrowsWithLevelAndResearchAndLeapsEveryFiftyLevels) {
  ShopData shop(Slot(0));
  // The price is level times 5 times 3, multiplied by 5 for every fifty levels reached: level 50
  // counts as 50 * 5 = 250 and level 100 as 100 * 25 = 2500.
  for (const auto& [level, times] : {std::pair{1, 1}, {49, 49}, {50, 250}, {100, 2500}}) {
    shop.SetLevel(level);
    EXPECT_EQ(shop.CommodityPrice().Value(), times * 5 * 3) << "level " << level;
  }
  shop.SetLevel(1);
  // Research multiplies the price by its level plus one: 15 * 4 = 60.
  shop.commodityData->level = 3;
  EXPECT_EQ(shop.CommodityPrice().Value(), 60);
  EXPECT_EQ(shop.ProfitSpeed().Value(), 30);
}

// Reaching level 2 costs 40 and each further level twice the one before, so level 4 needs 280 in
// all. One coin less stops at level 3, and a budget too small for any step returns the present
// level. The second argument scales the price: at 0.5, a budget of 140 goes as far as 280.
TEST_F(ShopRecord, ABudgetBuysTheLevelsWhoseSumItCovers) {
  const ShopData shop(Slot(0));
  EXPECT_EQ(shop.GetUpgradePrice(1).Value(), 0);
  EXPECT_EQ(shop.GetUpgradePrice(4).Value(), 40 + 80 + 160);
  EXPECT_EQ(shop.GetMaxUpgradeLevel(Money(39), 1), 1);
  EXPECT_EQ(shop.GetMaxUpgradeLevel(Money(279), 1), 3);
  EXPECT_EQ(shop.GetMaxUpgradeLevel(Money(280), 1), 4);
  EXPECT_EQ(shop.GetMaxUpgradeLevel(Money(140), 0.5f), 4);
}

// The price doubles with each level and passes the largest double after about a thousand of them,
// so an infinite budget stops at the last finite price. NaN buys nothing. Free levels never use up
// a budget, so there the search needs an end of its own.
TEST_F(ShopRecord, TheSearchForTheHighestLevelEndsForAnyBudgetAndPrice) {
  const ShopData shop(Slot(0));
  const int level = shop.GetMaxUpgradeLevel(Money(Infinity), 1);
  EXPECT_TRUE(std::isfinite(shop.GetUpgradePrice(level).Value()));
  EXPECT_FALSE(std::isfinite(shop.GetUpgradePrice(level + 1).Value()));
  EXPECT_EQ(shop.GetMaxUpgradeLevel(Money(std::nan("")), 1), 1);
  EXPECT_GT(ShopData(Slot(2)).GetMaxUpgradeLevel(Money(1), 1), level) << "a shop whose levels are free";
}

// The plot costs 6000. At an income of 1 a bar stands for 1800, and 6000 / 1800 = 3.3 rounds up to
// 4. At an income of 10 the quotient is below one and the minimum of 3 applies. No income, or next
// to none, gives the largest int instead of an overflow.
TEST_F(ShopRecord, APlotCostsAGoldBarForEachHalfHourOfIncome) {
  const ShopFieldData plot(Slot(1));
  for (const auto& [income, bars] :
       {std::pair{10.0, 3}, {1.0, 4}, {0.1, 34}, {1e-30, LargestInt}, {0.0, LargestInt}, {Infinity, 3}}) {
    EXPECT_EQ(plot.UnlockCoinCost(Money(income)).Value(), bars) << "income " << income;
  }
}

TEST_F(Research, RunsThroughFiveStepsOnTheWallClock) {
  const ShopData shop(1);
  CommodityData& dish = *shop.commodityData;
  int finished = 0;
  const auto connection = dish.onUpgradeFinished.Connect([&](CommodityData&) { ++finished; });

  // Each step costs seven times the one before. One tick before the end the step still runs and a
  // second one can't start; on the tick itself the check finishes it. After five steps Upgrade
  // refuses.
  for (const auto& [minutes, factor] : {std::pair{35, 1}, {65, 7}, {250, 49}, {490, 343}, {730, 2401}}) {
    EXPECT_EQ(dish.UpgradeCost().Value(), 100 * factor);
    ASSERT_TRUE(dish.Upgrade());
    m_Clock.Advance(TimeSpan::FromMinutes(minutes) - TimeSpan::FromTicks(1));
    EXPECT_FALSE(dish.Upgrade());
    dish.CheckSchedule();
    EXPECT_TRUE(dish.Upgrading());
    m_Clock.Advance(TimeSpan::FromTicks(1));
    dish.CheckSchedule();
    EXPECT_FALSE(dish.Upgrading());
  }
  EXPECT_EQ(finished, 5);
  EXPECT_FALSE(dish.Upgrade());
}

TEST_F(Research, CanBeHurriedWithGoldBarsOrVideos) {
  CommodityData dish;
  // Nothing runs, so nothing is left and nothing finishes.
  EXPECT_TRUE(dish.SpeedUpTime());
  EXPECT_EQ(dish.level, 0);
  EXPECT_EQ(dish.GetUpgradeLeftTime(), TimeSpan());
  dish.Upgrade();
  m_Clock.Advance(TimeSpan::FromSeconds(15 * 60 - 1));
  // A bar pays for each started four minutes: 20 minutes and 1 second cost 6 bars, 20 minutes cost
  // 5.
  EXPECT_EQ(dish.FinishUpgradeCoin(), 6);
  m_Clock.Advance(TimeSpan::FromSeconds(1));
  EXPECT_EQ(dish.FinishUpgradeCoin(), 5);
  // A speed-up takes off half an hour, more than the 20 minutes left, so it finishes the step and
  // returns true.
  EXPECT_TRUE(dish.SpeedUpTime());
  EXPECT_EQ(dish.FinishUpgradeCoin(), 0);

  dish.Upgrade();
  m_Clock.Advance(TimeSpan::FromMinutes(25));
  // The second step lasts 65 minutes. With 25 gone, the half hour leaves 10 and the call returns
  // false.
  EXPECT_FALSE(dish.SpeedUpTime());
  EXPECT_EQ(dish.GetUpgradeLeftTime(), TimeSpan::FromMinutes(10));
  dish.ReduceUpgradeTime();
  EXPECT_EQ(dish.level, 2);
}

// The first step lasts 35 minutes and each shortening takes 30 off its length. The second one goes
// below zero and finishes the step, but the excess isn't carried over: the next step has its full
// 65 minutes.
TEST_F(Research, ShorteningAStepBelowNothingFinishesItOnce) {
  CommodityData dish;
  int finished = 0;
  const auto connection = dish.onUpgradeFinished.Connect([&](CommodityData&) { ++finished; });
  dish.Upgrade();
  m_Clock.Advance(TimeSpan::FromMinutes(1));
  dish.ReduceUpgradeTime();
  EXPECT_EQ(dish.GetUpgradeLeftTime(), TimeSpan::FromMinutes(4));
  dish.ReduceUpgradeTime();
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(dish.level, 1);
  EXPECT_FALSE(dish.Upgrading());
  EXPECT_EQ(dish.UpgradeTime(), TimeSpan::FromMinutes(65));

  // A step whose time was shortened below nothing before it started is over as soon as it is checked.
  dish.ReduceUpgradeTime();
  dish.ReduceUpgradeTime();
  dish.ReduceUpgradeTime();
  // 65 - 90 gives -25 minutes. The length itself may be negative, while the time left and the
  // price are held at zero.
  EXPECT_LT(dish.UpgradeTime(), TimeSpan());
  dish.Upgrade();
  EXPECT_EQ(dish.GetUpgradeLeftTime(), TimeSpan());
  EXPECT_EQ(dish.FinishUpgradeCoin(), 0);
  dish.CheckFinish();
  EXPECT_EQ(dish.level, 2);
}

TEST_F(Research, AClockSetBackHoldsAStepWhereItStoodThroughASpeedUp) {
  CommodityData dish;
  dish.Upgrade();
  const Engine::DateTime start = dish.upgradeStartTime;
  m_Clock.Advance(TimeSpan::FromMinutes(2));
  EXPECT_EQ(dish.GetUpgradeLeftTime(), TimeSpan::FromMinutes(33));
  m_Clock.Advance(TimeSpan::FromDays(-1));
  m_Clock.Advance(TimeSpan::FromMinutes(40));
  dish.CheckSchedule();
  EXPECT_EQ(dish.GetUpgradeLeftTime(), TimeSpan::FromMinutes(33));
  // 33 minutes at four minutes a bar round up to 9.
  EXPECT_EQ(dish.FinishUpgradeCoin(), 9);
  EXPECT_FALSE(dish.SpeedUpTime());
  // The speed-up moves the start back and leaves the length alone, so its effect survives when the
  // clock is put right.
  EXPECT_EQ(dish.upgradeStartTime, start - TimeSpan::FromMinutes(30));
  EXPECT_EQ(dish.GetUpgradeLeftTime(), TimeSpan::FromMinutes(3));
  // Set right: five minutes after the start, which with the half hour the video took off ends the step.
  m_Clock.Advance(TimeSpan::FromDays(1) - TimeSpan::FromMinutes(37) - TimeSpan::FromTicks(1));
  dish.CheckSchedule();
  EXPECT_TRUE(dish.Upgrading());
  m_Clock.Advance(TimeSpan::FromTicks(1));
  dish.CheckSchedule();
  EXPECT_EQ(dish.level, 1);
}

// The first bean comes with the first coin above a billion, the second at 800 and the third is
// there by 1720. The card adds one more on top. Infinite spending must still give an answer, so
// the count has to end.
TEST_F(IslandRecord, SpendingBeyondABillionGrowsBeans) {
  IslandData island;
  for (const auto& [excess, beans] : {std::pair{0, 0}, {1, 1}, {799, 1}, {800, 2}, {1720, 3}}) {
    island.MoneySpent.SetValue(1e9 + excess);
    EXPECT_EQ(island.CurrentMagicBean(), beans) << "excess " << excess;
  }
  GameEntry::Card().Load();
  GameEntry::Card().AddCard(CardIds::MagicBeans, 1);
  EXPECT_EQ(island.CurrentMagicBean(), 4);

  island.MoneySpent.SetValue(Infinity);
  EXPECT_GT(island.CurrentMagicBean(), 4);
}

TEST_F(IslandRecord, PrestigeBanksTheBeansAndKeepsOnlyTheKeepers) {
  const auto player = PlayerData::CreateSample();
  IslandData& island = player->FirstIsland();
  island.AddShopData(1, std::make_shared<ShopData>(Slot(1)));
  island.GetShopData(0)->SetLevel(30);
  island.AddMagicStoreKeeper(
      std::make_shared<MagicStoreKeeperData>(*DRMagicStoreKeeper::GetByShopIndex(0), nullptr, 2));
  island.SetReputation(5);
  island.MoneySpent.SetValue(1e9 + 800);
  // Connected after the setup, so the count covers only what Upgrade does to the money.
  int moneyChanges = 0;
  const auto connection = island.money.onValueChanged.Connect([&](auto&, auto&) { ++moneyChanges; });
  ASSERT_EQ(island.MaxUnlockShopIndex(), 1);

  island.Upgrade();

  // Spending 800 over the billion is worth two beans, and 5 + 2 = 7.
  EXPECT_EQ(island.Reputation(), 7);
  EXPECT_EQ(island.level, 2);
  EXPECT_EQ(island.money.Value(), 0);
  EXPECT_EQ(moneyChanges, 1);
  EXPECT_EQ(island.MoneySpent.Value(), 0);
  EXPECT_EQ(island.manager->Level(), 1);
  // A keeper at level 2 adds its base of 0.1 plus 0.05 for one level gained. It has to come
  // through the upgrade unchanged.
  EXPECT_FLOAT_EQ(island.MagicStoreKeeperAddition(), 0.15f);
  ASSERT_EQ(island.shops.size(), 1u);
  EXPECT_EQ(island.GetShopData(0)->Level(), 1);
  // The first shop is back at level 1 and takes its slot from the map again before the highest
  // unlocked index is read.
  island.GetShopData(0)->UpdateFromMapConfig(Slot(0));
  EXPECT_EQ(island.MaxUnlockShopIndex(), 0);
}

}  // namespace
}  // namespace Halvora
