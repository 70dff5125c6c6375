/*
 * Builds the record of a new player and finds the latest clock time that a record holds.
 */
#include "foundation/records/PlayerData.h"

#include <algorithm>

namespace Halvora {

std::shared_ptr<PlayerData> PlayerData::CreateSample() {
  constexpr double StartingMoney = 800;
  constexpr int StartingShipLevel = 3000;

  auto player = std::make_shared<PlayerData>();
  // Indexing creates the island with its defaults; the lines below fill it in.
  IslandData& island = player->islands[IslandData::FirstIslandId];
  island.money.SetValue(StartingMoney);
  island.manager->SetLevel(StartingShipLevel);
  island.AddStartingShop();
  return player;
}

Engine::DateTime PlayerData::LatestTimeSeen() const {
  // Fetch times still at tick 0 never win, as the creation time takes part too.
  Engine::DateTime latest = std::max({m_CreateAt, FreeCoinFecthTime, FreeTreasureBoxTime});
  for (const auto& [id, island] : islands) {
    latest = std::max(latest, island.leftAt);
    for (const auto& [slot, shop] : island.shops)
      latest = std::max(latest, shop->commodityData->upgradeStartTime);
  }
  return latest;
}

}  // namespace Halvora
