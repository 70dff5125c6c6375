/*
 * Puts a dish's research step behind a payment.
 */
#include "simulation/extras/Commodity.h"

#include "simulation/game/ShopGame.h"

namespace Halvora::Game {

bool Commodity::Upgrade() {
  // `UseMoney` stands last, so a test that fails before it costs nothing.
  if (!data || !game || !data->Upgradeable() || !game->UseMoney(data->UpgradeCost())) return false;
  return data->Upgrade();
}

}  // namespace Halvora::Game
