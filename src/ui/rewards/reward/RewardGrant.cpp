/*
 * Passes an amount to the HUD if there is one, otherwise straight to the current game.
 */
#include "ui/rewards/reward/RewardGrant.h"

#include "foundation/amounts/Coin.h"
#include "foundation/amounts/Money.h"
#include "simulation/game/ShopGame.h"
#include "ui/main/UI_Main.h"

namespace RewardGrant {

void Coin(int num, Engine::SceneObject* from) {
  if (UI_Main* hud = UI_Main::inst) {
    hud->AddCoin(num, from);
  } else if (auto* game = Halvora::Game::ShopGame::CurrentGame) {
    game->GetCoin().Add(num);
  }
}

void Money(const Halvora::Money& money, Engine::SceneObject* from) {
  // The HUD's AddMoney takes its source by reference, so a null `from` must go through DelayMoney
  // instead.
  if (UI_Main* hud = UI_Main::inst; hud && from) {
    hud->AddMoney(money, *from);
  } else if (UI_Main* bare = UI_Main::inst) {
    bare->DelayMoney(money, 0, nullptr);
  } else if (auto* game = Halvora::Game::ShopGame::CurrentGame) {
    game->AddMoney(money);
  }
}

}  // namespace RewardGrant
