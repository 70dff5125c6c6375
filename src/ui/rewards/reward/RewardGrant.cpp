#include "ui/rewards/reward/RewardGrant.h"

#include "foundation/amounts/Coin.h"
#include "foundation/amounts/Money.h"
#include "simulation/game/ShopGame.h"

namespace RewardGrant {

void Coin(int num, Engine::SceneObject* /*from*/) {
  if (auto* game = Halvora::Game::ShopGame::CurrentGame) game->GetCoin().Add(num);
}

void Money(const Halvora::Money& money, Engine::SceneObject* /*from*/) {
  if (auto* game = Halvora::Game::ShopGame::CurrentGame) game->AddMoney(money);
}

}  // namespace RewardGrant
