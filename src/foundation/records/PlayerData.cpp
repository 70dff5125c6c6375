#include "foundation/records/PlayerData.h"

namespace Halvora {

std::shared_ptr<PlayerData> PlayerData::CreateSample() {
  constexpr double StartingMoney = 800;
  constexpr int StartingShipLevel = 3000;

  auto player = std::make_shared<PlayerData>();
  IslandData& island = player->islands[IslandData::FirstIslandId];
  island.money.SetValue(StartingMoney);
  island.manager->SetLevel(StartingShipLevel);
  island.AddStartingShop();
  return player;
}

}  // namespace Halvora
