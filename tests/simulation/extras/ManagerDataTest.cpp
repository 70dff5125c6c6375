/*
 * Checks manager prices at the exact sums where the answer changes.
 */
#include "simulation/extras/ManagerData.h"

#include <gtest/gtest.h>

namespace Halvora::Game {
namespace {

TEST(ManagerData, EachLevelCostsFiftyThousandMore) {
  ManagerData manager;
  // Two levels from 0 cost 50,000 + 100,000 = 150,000, so one less affords a single level.
  EXPECT_EQ(manager.GetMaxUpgradeLevel(Money(149'999)), 1);
  EXPECT_EQ(manager.GetMaxUpgradeLevel(Money(150'000)), 2);
  EXPECT_FALSE(manager.UpgradeLevel(Money(99'999), 2).IsOk);

  const auto result = manager.UpgradeLevel(Money(100'000), 2);
  EXPECT_EQ(std::tuple(result.IsOk, result.FromLevel, manager.Level()), std::tuple(true, 0, 2));
}

}  // namespace
}  // namespace Halvora::Game
