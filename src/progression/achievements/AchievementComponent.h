#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/records/KeptEntry.h"
#include "platform/framework/core/FrameworkComponent.h"
#include "progression/achievements/Achievement.h"

namespace Halvora::Game {
class ShopGame;
struct ShopGameEventArgs;
}  // namespace Halvora::Game

namespace Halvora {

class AdvertisementComponent;
struct RewardVideoCompletedEvent;

/// The player's staged achievements, one for each group of the Achievement table, which count the island's
/// events and the paid-out videos. It saves them on pause and at quit.
class AchievementComponent final : public Framework::FrameworkComponent {
 public:
  /// Null while the launch scene has none.
  static AchievementComponent* Current() { return Find<AchievementComponent>(); }

  /// Needs the Achievement table. Stored progress that cannot be used is reported, and counting starts
  /// afresh; a stored task that the table does not know is reported and written back by every save as it
  /// came.
  void Load();
  /// Puts the progress in the settings, for the records' next write. Writes nothing before `Load`, so that a
  /// pause during loading keeps the stored progress.
  void Save();

  /// The island game hands over every event after its own listeners.
  void OnEvent(Game::ShopGame& sender, const Game::ShopGameEventArgs& args);
  void OnEvent(const AdvertisementComponent& sender, const RewardVideoCompletedEvent& args);
  /// Counts one event: first on the achievements of all islands, then on those of the island game's island,
  /// or else of `recordIsland`. An exception from an achievement ends the delivery.
  void OnEvent(const void* sender, const CountedEvent& args, int recordIsland = 0);

  /// Those of all islands, then, for an island above 0, that island's. They live until the next `Load`.
  std::vector<IAchievement*> GetAchievementList(int islandId) const;
  bool TaskCanComplete(int islandId) const;

 private:
  using AchievementList = std::vector<std::unique_ptr<Achievement>>;

  /// The island of the running island game; 0 without one.
  static int GameIslandId();

  void OnApplicationPause(bool isPause) override;
  void OnQuit() override { Save(); }
  const AchievementList* ListOf(int islandId) const;

  /// By island, in the order of their first rows; island 0 holds those of all islands.
  std::vector<std::pair<int, AchievementList>> m_Achievements;
  /// The stored ids and states that no achievement reads.
  std::vector<KeptEntry> m_UnknownStates;
  bool m_Loaded = false;
};

}  // namespace Halvora
