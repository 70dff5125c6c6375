#pragma once

#include <map>
#include <memory>
#include <utility>

#include "foundation/amounts/Coin.h"
#include "foundation/records/IslandData.h"
#include "platform/engine/host/DateTime.h"

namespace Halvora {

/// The root of the player's saved progress.
class PlayerData {
 public:
  PlayerData() = default;
  /// Created now, with these islands.
  explicit PlayerData(std::map<int, IslandData> islands) : islands(std::move(islands)) {}

  /// The record of a new player. The data tables must be loaded.
  static std::shared_ptr<PlayerData> CreateSample();

  Engine::DateTime CreateAt() const { return m_CreateAt; }
  void SetCreateAt(Engine::DateTime time) { m_CreateAt = time; }
  /// The latest of the times that the record took from the clock as the present: its creation, the fetches,
  /// the leave times and the research starts.
  Engine::DateTime LatestTimeSeen() const;

  /// The island that the game is played on, which every starting or loaded record has.
  IslandData& FirstIsland() { return islands.at(IslandData::FirstIslandId); }
  const IslandData& FirstIsland() const { return islands.at(IslandData::FirstIslandId); }

  /// The gold bars.
  Coin coin{0};
  /// When the free gold bars and the free treasure box were last fetched; tick 0 until then.
  Engine::DateTime FreeCoinFecthTime;
  Engine::DateTime FreeTreasureBoxTime;
  /// Not saved and not read: each island keeps its own leave time.
  Engine::DateTime leaveTime;
  /// Only carried through the save: the tutorial keeps its step under a key of its own.
  int guideStep = 0;
  /// By island id.
  std::map<int, IslandData> islands;

 private:
  Engine::DateTime m_CreateAt = Engine::DateTime::Now();
};

}  // namespace Halvora
