/*
 * Checks that seeds make draws repeatable, and that ranges keep to their bounds even when an
 * Override supplies the extreme draw.
 */
#include "platform/engine/host/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace Engine {
namespace {

TEST(RandomTest, OneSeedGivesOneSequence) {
  const auto firstDraw = [](std::uint64_t seed) {
    Random::Seed(seed);
    return Random::Range(0, INT_MAX);
  };
  EXPECT_EQ(firstDraw(7), firstDraw(7));
  EXPECT_NE(firstDraw(7), firstDraw(8));
}

TEST(RandomTest, RangesReachTheirBoundsAndNoFurther) {
  Random::Seed(1);
  std::set<int> drawn;
  for (int i = 0; i < 200; ++i) drawn.insert(Random::Range(-2, 2));
  // The upper bound of a whole-number range is left out, so 2 never appears.
  EXPECT_EQ(drawn, std::set({-2, -1, 0, 1}));
  EXPECT_EQ(Random::Range(3, 3), 3);

  const Random::Override highest([] { return 1.0; });
  // A draw of exactly 1.0 would land on 5, so it must be held down to 4.
  EXPECT_EQ(Random::Range(0, 5), 4);
  EXPECT_EQ(Random::RangeInclusive(INT_MIN, INT_MAX), INT_MAX);
  EXPECT_EQ(Random::Range(1.0f, 3.5f), 3.5f);
}

}  // namespace
}  // namespace Engine
