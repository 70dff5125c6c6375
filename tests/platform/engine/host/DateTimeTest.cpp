/*
 * Checks calendar arithmetic, parsing, limits and the source of the present time. DateTime and
 * TimeSpan count in the same ticks, so sums and differences are compared directly. A WallClock
 * replaces the device's time for as long as it lives, and the latest time seen belongs to the
 * clock in force.
 */
#include "platform/engine/host/DateTime.h"

#include <gtest/gtest.h>

#include <cmath>

namespace Engine {
namespace {

TEST(DateTimeTest, CountsTicksFromTheStartOfYearOne) {
  EXPECT_EQ(DateTime(1, 1, 1).Ticks(), 0);
  // The 1,969 years before 1970 have 1,969 * 365 = 718,685 days and 477 leap days, together
  // 719,162.
  EXPECT_EQ(DateTime(1970, 1, 1).Ticks(), 719'162 * TimeSpan::TicksPerDay);

  const DateTime leapDay = DateTime(2028, 2, 28, 23, 30, 0) + TimeSpan::FromMinutes(45);
  EXPECT_EQ(leapDay.ToString(), "2028-02-29T00:15:00");
  EXPECT_EQ(leapDay.Date(), DateTime(2028, 2, 29));
}

TEST(DateTimeTest, ParsesOnlyTimesThatExist) {
  EXPECT_EQ(DateTime::Parse("2027-01-04T09:00:05"), DateTime(2027, 1, 4, 9, 0, 5));
  // These fail in turn for being empty, lacking a time, naming a day or month that does not exist,
  // using hour 24, a letter among the digits, and a sign in the year.
  for (const char* text : {"", "2027-01-04", "2027-02-29T09:00:00", "2027-13-04T09:00:00",
                           "2027-01-04T24:00:00", "2027-01-04T09:00:0x", "-027-01-04T09:00:00"}) {
    EXPECT_EQ(DateTime::Parse(text), std::nullopt) << text;
  }
}

TEST(DateTimeTest, SaturatesInsteadOfOverflowing) {
  const TimeSpan forever = TimeSpan::FromSeconds(INFINITY);
  EXPECT_EQ(forever + forever, forever);
  // Taking away a hugely negative span adds to infinity and must not wrap round.
  EXPECT_EQ(forever - TimeSpan::FromDays(-1e30), forever);
  EXPECT_EQ(TimeSpan::FromSeconds(NAN), TimeSpan());
  EXPECT_EQ((DateTime(2027, 1, 4) + forever).ToString(), "9999-12-31T23:59:59");
  EXPECT_EQ(DateTime(2027, 1, 4) - forever, DateTime());
  EXPECT_EQ(DateTime::FromTicks(-1), DateTime());
}

TEST(DateTimeTest, AWallClockStandsInForTheDeviceWhileItLives) {
  {
    WallClock clock(DateTime(1999, 12, 31));
    // Ten in the evening would be 22 hours on; 26 hours lead past midnight to two o'clock on the
    // next day.
    clock.Advance(TimeSpan::FromHours(26));
    EXPECT_EQ(DateTime::Now(), DateTime(2000, 1, 1, 2));
  }
  EXPECT_GT(DateTime::Now().Year(), 2020);
}

TEST(DateTimeTest, ThePresentNeverRunsEarlierThanTheLatestTimeKnown) {
  const DateTime start(2027, 1, 4, 9);
  WallClock clock(start);
  EXPECT_EQ(DateTime::Now(), start);
  clock.Set(start - TimeSpan::FromDays(1));
  EXPECT_TRUE(DateTime::Behind());
  // The clock now shows a day earlier, but the present stays at the latest time already given out.
  EXPECT_EQ(DateTime::Now(), start);
  // From one day behind, this leads to one hour past the start, so the clock is ahead again.
  clock.Advance(TimeSpan::FromDays(1) + TimeSpan::FromHours(1));
  EXPECT_FALSE(DateTime::Behind());
  EXPECT_EQ(DateTime::Now(), start + TimeSpan::FromHours(1));

  DateTime::SetLatestSeen(start + TimeSpan::FromHours(2));
  EXPECT_EQ(DateTime::Now(), start + TimeSpan::FromHours(2));
  {
    // A clock of its own knows no time yet, and leaves the latest one as it was.
    WallClock earlier(start - TimeSpan::FromDays(7));
    EXPECT_EQ(DateTime::Now(), start - TimeSpan::FromDays(7));
  }
  EXPECT_EQ(DateTime::Now(), start + TimeSpan::FromHours(2));
}

}  // namespace
}  // namespace Engine
