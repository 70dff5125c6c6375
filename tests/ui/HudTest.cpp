#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "GameFixture.h"
#include "foundation/records/PlayerData.h"
#include "platform/engine/widgets/Text.h"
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

TEST_F(HudGrants, AGrantIsOwnedAtOnceAndCountedAsTheFastestIconLands) {
  ASSERT_TRUE(hud);
  const double money = Money();
  hud->AddMoney(Halvora::Money(1000), Button());
  EXPECT_GE(Money() - money, 1000);

  const int coin = GameEntry::playerData->coin.Value();
  const auto counter = [this] {
    return hud->Object().Find("SafeArea/Top/Text_jintiao/Text")->Get<Engine::Text>();
  };
  const std::string shown = counter()->Content();
  hud->AddCoin(5, &Button());
  EXPECT_EQ(GameEntry::playerData->coin.Value(), coin + 5);
  // 10 to 14 icons: a last step of 0.052 to 0.064, so 1 / step frames and half a second (0.76 to 0.82 s),
  // then a roll of 0.8 s.
  m_World.RunFor(0.70f);
  EXPECT_EQ(counter()->Content(), shown);
  m_World.RunFor(1.0f);
  EXPECT_EQ(counter()->Content(), std::to_string(coin + 5));
}

TEST_F(HudGrants, MoneyStillFlyingAtAnIslandUpgradeStaysWithTheIslandItWasWonOn) {
  ASSERT_TRUE(hud);
  hud->AddMoney(Halvora::Money(59990), Button());
  hud->DelayMoney(Halvora::Money(9.89e36), 0.5f, nullptr);
  Game::ShopGame::CurrentGame->Upgrade();
  m_World.RunFor(3);
  EXPECT_LT(Money(), 1000) << "the new island starts from nothing";
}

TEST_F(HudGrants, GrantsReachTheSaveWithinASecondAndShareItsWrites) {
  ASSERT_TRUE(hud);
  const auto savedCoin = [this] {
    return nlohmann::json::parse(m_Preferences.GetString("PlayerData"))["coin"]["value"].get<int>();
  };
  const int before = GameEntry::playerData->coin.Value();
  hud->AddCoin(5, &Button());
  m_World.RunFor(1.05f);
  // No pause and no quit: the grant is saved all the same.
  EXPECT_EQ(savedCoin(), before + 5);

  // A grant on every frame for half a second is written once at most meanwhile, and whole a second later.
  std::string seen = m_Preferences.GetString("PlayerData");
  int writes = 0;
  for (int frame = 0; frame < 30; ++frame) {
    hud->AddCoin(1, nullptr);
    m_World.RunFrame();
    if (m_Preferences.GetString("PlayerData") != seen) ++writes, seen = m_Preferences.GetString("PlayerData");
  }
  EXPECT_LE(writes, 1);
  m_World.RunFor(1.05f);
  EXPECT_EQ(savedCoin(), before + 35);

  // Play with no deal is written every 30 s.
  seen = m_Preferences.GetString("PlayerData");
  m_World.RunFor(30.1f);
  EXPECT_NE(m_Preferences.GetString("PlayerData"), seen);
}

// The welcome airship leaves over the sea when the random award comes, and a tap on the award brings it home.
TEST_F(HudGrants, TheWelcomeAirshipLeavesForTheAwardAndComesBackWhenItIsTaken) {
  ASSERT_TRUE(hud);
  Engine::SceneObject* airship = m_World.Root().Search("welcome_feichuan");
  ASSERT_TRUE(airship);
  const Engine::Vec3 home = airship->Position();
  EXPECT_FLOAT_EQ(home.x, 43.83f);
  hud->QiqiuGo();
  m_World.RunFor(1.5f);
  EXPECT_NEAR(airship->Position().x, (43.83f + 100) / 2, 0.6f);
  m_World.RunFor(1.6f);
  EXPECT_FLOAT_EQ(airship->Position().x, 100);
  EXPECT_FLOAT_EQ(airship->Position().y, home.y);
  EXPECT_FLOAT_EQ(airship->Position().z, home.z);

  Engine::SceneObject* award = hud->Object().Find("SafeArea/RandomAward");
  ASSERT_TRUE(award);
  hud->OpenRandomAward(*award);
  m_World.RunFor(3.1f);
  EXPECT_FLOAT_EQ(airship->Position().x, 43.83f);
}

}  // namespace
}  // namespace Halvora
