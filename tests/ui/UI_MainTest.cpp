/*
 * Sets the island's money and gold bars and starts a stretch of doubled profit, then compares the
 * HUD's counter texts before and after the world has run.
 */
#include <gtest/gtest.h>

#include "foundation/amounts/Coin.h"
#include "platform/engine/widgets/Text.h"
#include "simulation/game/IslandFixture.h"
#include "ui/main/UI_Main.h"

namespace Halvora::Game {
namespace {

class HudCounters : public IslandFixture {
 protected:
  std::string Shown(const char* counter) {
    return UI_Main::inst->Object()
        .Find(std::string("SafeArea/Top/") + counter + "/Text")
        ->Get<Engine::Text>()
        ->Content();
  }
};

TEST_F(HudCounters, TheCountersFollowTheIslandAndDoubleProfit) {
  ASSERT_TRUE(UI_Main::inst);
  Game().GetMoney().SetValue(1234);
  Game().GetCoin().SetValue(7);
  m_World.RunFor(0.1f);
  EXPECT_NE(Shown("Text_money"), "1.23K");  // still rolling
  m_World.RunFor(1);                        // gold bars roll for 0.8 s
  EXPECT_EQ(Shown("Text_money"), "1.23K");
  EXPECT_EQ(Shown("Text_jintiao"), "7");
  EXPECT_EQ(Shown("Text_speed"), Game().ProfitSpeed().ToFormatString() + "/s");
  Game().AddProfitDoubleTime(10);
  // No frame runs between the grant and this check, so the doubled speed has to reach the text
  // within the call itself.
  EXPECT_EQ(Shown("Text_speed"), (Game().ProfitSpeed() * 2).ToFormatString() + "/s");
  // Eleven seconds outlast the ten granted, so the plain speed is expected again.
  m_World.RunFor(11);
  EXPECT_EQ(Shown("Text_speed"), Game().ProfitSpeed().ToFormatString() + "/s");
}

}  // namespace
}  // namespace Halvora::Game
