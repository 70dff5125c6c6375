#include <gtest/gtest.h>

#include "ui/main/UI_Main.h"
#include "ui/main/hud/HudBadges.h"

namespace {

using Engine::TimeSpan;

TEST(HudTest, CountDownsShowMinutesAndSecondsAndHoursOnlyWhenAsked) {
  struct Case {
    double seconds;
    bool hours;
    const char* shown;
  };
  for (const Case& c :
       {Case{3600, true, "01:00:00"}, Case{3599, false, "59:59"}, Case{65 * 60, false, "05:00"},
        Case{180, false, "03:00"}, Case{0, false, "00:00"}, Case{299.5, false, "04:59"}}) {
    EXPECT_EQ(ClockText(TimeSpan::FromSeconds(c.seconds), c.hours), c.shown) << c.seconds;
  }
}

TEST(HudTest, TheRandomAwardPaysMoneyAtOnceOnSixtyOneRollsInAHundredAndOne) {
  using Outcome = UI_Main::AwardOutcome;
  for (int roll : {0, 60}) EXPECT_EQ(UI_Main::RandomAwardOutcome(roll), Outcome::DirectMoney) << roll;
  for (int roll : {61, 70}) EXPECT_EQ(UI_Main::RandomAwardOutcome(roll), Outcome::GoldBarAward) << roll;
  for (int roll : {71, 100}) EXPECT_EQ(UI_Main::RandomAwardOutcome(roll), Outcome::MoneyAward) << roll;
}

}  // namespace
