#pragma once

#include "GameFixture.h"
#include "foundation/records/IslandData.h"
#include "foundation/records/PlayerData.h"
#include "simulation/game/ShopGame.h"

namespace Halvora::Game {

/// The whole game, started from the real launch scene and played until the island game is in play.
class IslandFixture : public LaunchFixture {
 protected:
  /// The island plays without the tutorial, which would hold the screen and the offers, unless a step is
  /// named.
  explicit IslandFixture(int guideStep = 5) {
    m_Preferences.SetInt("GuideStep", guideStep);
    for (int i = 0;
         i < 20 && !(ShopGame::CurrentGame && ShopGame::CurrentGame->State() == ShopGame::GameState::Play);
         ++i) {
      m_World.RunFor(1);
    }
  }

  ShopGame& Game() const { return *ShopGame::CurrentGame; }
  IslandData& Island() const { return Game().islandData(); }
  /// Runs until the condition holds, for at most that much game time.
  bool RunUntil(const std::function<bool()>& condition, float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) {
      if (condition()) return true;
      m_World.RunFor(0.1f);
    }
    return condition();
  }
};

}  // namespace Halvora::Game
