/*
 * Checks two countdowns and the texts made from time spans. One countdown follows a wall clock
 * that the tests move by hand, the other adds up the seconds handed to each update, so nothing
 * waits for real time. Both are probed just short of the end and exactly on it, because the end
 * itself already counts as reached.
 */
#include <gtest/gtest.h>

#include "foundation/time/IntervalCounter.h"
#include "foundation/time/LogicTimeDownCounter.h"
#include "foundation/time/TimeSpanExtension.h"

namespace Halvora {
namespace {

using Engine::TimeSpan;
using Orvel::Time::LogicTimeDownCounter;

// The last action lies five hours back and the wait is one hour overdue, so the default interval
// is four hours. LeftTime goes negative here instead of stopping at zero.
TEST(IntervalCounter, FollowsTheWallClock) {
  Engine::WallClock clock({2027, 1, 4, 9});
  IntervalCounter counter(IntervalCounter::DefaultTimeInterval, clock.Now() - TimeSpan::FromHours(5));
  EXPECT_TRUE(counter.Reach());
  EXPECT_EQ(counter.LeftTime(), TimeSpan::FromHours(-1));

  counter.Restart();
  counter.SetInterval(TimeSpan::FromHours(1));
  clock.Advance(TimeSpan::FromHours(1) - TimeSpan::FromTicks(1));
  EXPECT_FALSE(counter.Reach());
  clock.Advance(TimeSpan::FromTicks(1));
  EXPECT_TRUE(counter.Reach());
}

// The clock ends up 1 - 30 + 5 = -24 hours from the start, yet three hours stay left. The latest
// time seen was one hour after the start, so the next 25 hours only catch up with it and three
// more end the wait.
TEST(IntervalCounter, AClockSetBackHoldsTheWaitWhereItStood) {
  Engine::WallClock clock({2027, 1, 4, 9});
  const Engine::DateTime start = clock.Now();
  IntervalCounter counter(TimeSpan::FromHours(4), start);
  clock.Advance(TimeSpan::FromHours(1));
  EXPECT_EQ(counter.LeftTime(), TimeSpan::FromHours(3));
  clock.Advance(TimeSpan::FromHours(-30));
  clock.Advance(TimeSpan::FromHours(5));
  EXPECT_EQ(counter.LeftTime(), TimeSpan::FromHours(3));
  EXPECT_EQ(counter.LastActionTime(), start);
  clock.Advance(TimeSpan::FromHours(25) + TimeSpan::FromHours(3) - TimeSpan::FromTicks(1));
  EXPECT_FALSE(counter.Reach());
  clock.Advance(TimeSpan::FromTicks(1));
  EXPECT_TRUE(counter.Reach());
}

TEST(LogicTimeDownCounter, RingsOnceAndAgainWhenExtended) {
  LogicTimeDownCounter counter(300);
  int rings = 0;
  const auto listening = counter.bellListener.Connect([&] { ++rings; });

  EXPECT_FALSE(counter.UpdateTime(299));
  EXPECT_FALSE(counter.Belled());
  EXPECT_TRUE(counter.UpdateTime(1));
  EXPECT_FALSE(counter.UpdateTime(1000));
  EXPECT_EQ(rings, 1);
  EXPECT_TRUE(counter.Belled());

  // The 1000 seconds fed in after the bell are not held against the extension, so all 120 are
  // left. The next bell comes four seconds late (119 + 5), and the time left still reads zero.
  counter.AddInterval(120);
  EXPECT_FALSE(counter.Belled());
  EXPECT_EQ(counter.LeftTime(), TimeSpan::FromSeconds(120));
  EXPECT_FALSE(counter.UpdateTime(119));
  EXPECT_TRUE(counter.UpdateTime(5));
  EXPECT_EQ(counter.LeftTime(), TimeSpan{});

  // Far more than 0.6 seconds have been fed in by now, so an update of zero seconds is enough for
  // the third ring.
  counter.SetInterval(0.6f);
  EXPECT_TRUE(counter.UpdateTime(0));
  EXPECT_EQ(rings, 3);
}

TEST(LogicTimeDownCounter, StartsStoppedWithoutAnIntervalAndCanRestartFromItsBell) {
  LogicTimeDownCounter counter(0);
  EXPECT_FALSE(counter.UpdateTime(1));

  // The restart happens inside the update that rings and has to survive it. Steps of 0.4 pass one
  // second at 1.2; the extra 0.2 is dropped, or the second round would ring one step earlier.
  const auto listening = counter.bellListener.Connect([&] { counter.Restart(); });
  counter.SetInterval(1);
  for (const bool rings : {false, false, true, false, false, true})
    EXPECT_EQ(counter.UpdateTime(0.4f), rings);
}

// 26 hours and 9 seconds read as 02 hours on a countdown but as 26h in an absence, which also
// leaves out units that are zero. Negative spans read as zero.
TEST(TimeSpanExtension, CountdownsDropDaysAndAbsencesKeepThem) {
  const struct {
    int Seconds;
    const char *Plain, *WithUnits, *Absence;
  } cases[] = {
      {0, "00:00:00", "00h:00m:00s", ""},
      {-4000, "00:00:00", "00h:00m:00s", ""},
      {187, "00:03:07", "00h:03m:07s", "3m7s"},
      {3600, "01:00:00", "01h:00m:00s", "1h"},
      {26 * 3600 + 9, "02:00:09", "02h:00m:09s", "26h9s"},
  };
  for (const auto& [seconds, plain, withUnits, absence] : cases) {
    const auto span = TimeSpan::FromSeconds(seconds);
    EXPECT_EQ(TimeSpanExtension::TimeFormat(span, false), plain);
    EXPECT_EQ(TimeSpanExtension::TimeFormat(span, true), withUnits);
    EXPECT_EQ(TimeSpanExtension::TimeFormatGuaJi(span), absence);
  }
}

}  // namespace
}  // namespace Halvora
