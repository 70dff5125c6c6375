/*
 * Checks the ship's record by its numbers: capacity and times per level, the effect of additions,
 * upgrade costs and the turbo deadline. Most tests need only the record itself; the turbo test
 * puts a wall clock in place first and moves it by hand.
 */
#include "simulation/ship/MortgageManagerData.h"

#include <gtest/gtest.h>

namespace Halvora::Game {
namespace {

using Engine::TimeSpan;

struct Bonus final : IMortgageManagerAddition {
  Bonus(float capacity, float speed) : Capacity(capacity), Speed(speed) {}
  float GetCapacityAddition() const override { return Capacity; }
  float GetMoveSpeedAddition() const override { return Speed; }

  float Capacity;
  float Speed;
};

TEST(ShipRecord, CapacityAndTimesFollowTheLevel) {
  // Capacity is 60 per level times a factor that jumps at certain levels. Level 24 gives 24 * 60 =
  // 1440, while level 25 triples to 25 * 60 * 3 = 4500. From 149 to 150 the factor rises fivefold,
  // from 243 to 1215.
  for (const auto& [level, capacity] : {std::pair{1, 60},
                                        {24, 1'440},
                                        {25, 4'500},
                                        {148, 2'157'840},
                                        {149, 2'172'420},
                                        {150, 10'935'000},
                                        {200, 72'900'000}}) {
    EXPECT_EQ(MortgageManagerData(level).Capacity().Value(), capacity) << "level " << level;
  }
  for (const auto& [level, move, collect] :
       {std::tuple{7, 3.0f, 2.0f}, {8, 3.0f, 1.99f}, {9, 2.99f, 1.99f}, {3000, 1.5f, 0.2f}}) {
    EXPECT_FLOAT_EQ(MortgageManagerData(level).MoveTime(), move / 2) << "level " << level;
    EXPECT_FLOAT_EQ(MortgageManagerData(level).CollectTime(), collect) << "level " << level;
  }
}

TEST(ShipRecord, AdditionsMultiplyAndCarryOverToAPreview) {
  const Bonus card(0.2f, 0.25f);
  // Not const, because its value changes after it has been handed to the ship.
  Bonus keepers(0.5f, 0);
  MortgageManagerData ship;
  ship.AddAddition({&card, &keepers});
  // The bonuses multiply, 1.2 * 1.5 = 1.8, where adding them would give 1.7.
  EXPECT_NEAR(ship.Capacity().Value(), 60 * 1.8, 1e-4);
  EXPECT_FLOAT_EQ(ship.MoveTime(), 3 / 1.75f);

  keepers.Capacity = 1;
  // The ship keeps pointers, so the preview sees the new value: 120 * 1.2 * 2 = 288. The additions
  // must therefore outlive the ship.
  EXPECT_NEAR(ship.GetLevelData(2).Capacity().Value(), 120 * 2.4, 1e-4);
}

TEST(ShipRecord, ABudgetBuysTheLevelsWhoseSumItCovers) {
  const MortgageManagerData ship;
  EXPECT_NEAR(ship.UpgradeCost().Value(), 10.92, 0.001);
  // Level 1 is where the ship already stands, so reaching it costs nothing.
  EXPECT_EQ(ship.GetUpgradeCost(1).Value(), 0);
  EXPECT_NEAR(ship.GetUpgradeCost(4).Value(), 34.257, 0.001);
  // 34 falls just short of the 34.257 needed for level 4, whereas the exact sum is enough.
  EXPECT_EQ(ship.GetMoneyMaxUpgradeLevel(Money(34)), 3);
  EXPECT_EQ(ship.GetMoneyMaxUpgradeLevel(ship.GetUpgradeCost(4)), 4);
  // However large the budget, one purchase goes at most 1000 levels beyond the current level 1.
  EXPECT_EQ(ship.GetMoneyMaxUpgradeLevel(Money(1e300)), 1001);
}

TEST(ShipRecord, TurboIsReplacedAndLastsThroughItsDeadline) {
  Engine::WallClock clock(Engine::DateTime(2027, 1, 4));
  MortgageManagerData ship;
  EXPECT_FALSE(ship.Turbo());
  ship.AddTurboTime(TimeSpan::FromMinutes(3));
  // The second call replaces the three minutes; a sum would last eight. The deadline itself still
  // counts as turbo, and one tick later it is over.
  ship.AddTurboTime(TimeSpan::FromMinutes(5));
  clock.Advance(TimeSpan::FromMinutes(5));
  EXPECT_TRUE(ship.Turbo());
  clock.Advance(TimeSpan::FromTicks(1));
  EXPECT_FALSE(ship.Turbo());

  // A clock set back holds the turbo where it stood, and setting it right again runs it on from there.
  ship.AddTurboTime(TimeSpan::FromMinutes(5));
  const Engine::DateTime deadline = ship.TurboDeadline();
  clock.Advance(TimeSpan::FromHours(-2));
  clock.Advance(TimeSpan::FromMinutes(10));
  EXPECT_EQ(ship.TurboLeftTime(), TimeSpan::FromMinutes(5));
  EXPECT_EQ(ship.TurboDeadline(), deadline);
  // All moves together put the clock 4 minutes after the start, so 1 of the 5 minutes is left.
  clock.Advance(TimeSpan::FromHours(2) - TimeSpan::FromMinutes(10) + TimeSpan::FromMinutes(4));
  EXPECT_EQ(ship.TurboLeftTime(), TimeSpan::FromMinutes(1));
}

}  // namespace
}  // namespace Halvora::Game
