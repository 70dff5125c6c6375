#pragma once

#include <map>

#include "platform/framework/core/FrameworkComponent.h"

namespace Halvora::Game {
class ShopGame;
struct ShopGameEventArgs;
enum class ShopGameEventId;
}  // namespace Halvora::Game

namespace Halvora {

/// The achievements' intake of the island's events. For now it counts them by kind; the stages and their
/// rewards read these counts.
class AchievementComponent final : public Framework::FrameworkComponent {
 public:
  /// Null outside the launch scene.
  static AchievementComponent* Current() { return Find<AchievementComponent>(); }

  /// Receives every island event, after the game's own listeners.
  void OnEvent(Game::ShopGame& sender, const Game::ShopGameEventArgs& e);
  /// How many events of that kind have arrived since the start.
  int EventCount(Game::ShopGameEventId id) const;

 private:
  std::map<Game::ShopGameEventId, int> m_EventCounts;
};

}  // namespace Halvora
