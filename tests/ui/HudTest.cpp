#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "foundation/records/PlayerData.h"
#include "simulation/game/ShopGame.h"
#include "ui/main/UI_Main.h"
#include "ui/main/hud/HudBadges.h"

namespace Halvora {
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

/// The real game, played until the HUD is up.
class HudGrants : public LaunchFixture {
 protected:
  HudGrants() {
    for (int i = 0; i < 1200 && !(UI_Main::inst && Game::ShopGame::CurrentGame); ++i) m_World.RunFrame();
    hud = UI_Main::inst;
  }

  Engine::SceneObject& Button() const { return *hud->Object().Find("SafeArea/Bottom/btn_shop"); }
  double Money() const { return Game::ShopGame::CurrentGame->GetMoney().Value(); }

  UI_Main* hud = nullptr;
};

TEST_F(HudGrants, MoneyArrivesAsTheFastestIconLands) {
  ASSERT_TRUE(hud);
  const double before = Money();
  hud->AddMoney(Halvora::Money(1000), Button());
  // 15 icons: a last step of 0.07, so 1 / 0.07 frames and half a second.
  m_World.RunFor(0.70f);
  EXPECT_LT(Money() - before, 1000);
  m_World.RunFor(0.06f);
  EXPECT_GE(Money() - before, 1000);
}

TEST_F(HudGrants, GoldBarsInFlightAtQuitAreSavedAsCredited) {
  ASSERT_TRUE(hud);
  const int before = GameEntry::playerData->coin.Value();
  hud->AddCoin(5, &Button());
  hud->AddCoin(5, &Button());
  m_World.RunFor(0.2f);
  EXPECT_EQ(GameEntry::playerData->coin.Value(), before);
  m_World.Quit();
  const auto saved = nlohmann::json::parse(m_Preferences.GetString("PlayerData"));
  EXPECT_EQ(saved["coin"]["value"], before + 10);
}

}  // namespace
}  // namespace Halvora
