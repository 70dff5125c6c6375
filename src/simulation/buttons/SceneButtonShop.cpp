/*
 * Asks the game to focus the shop that BuildingModel::OnInit put in the handle.
 */
#include "simulation/buttons/SceneButtonShop.h"

#include "simulation/game/ShopGame.h"
#include "simulation/shop/Shop.h"

void SceneButtonShop::OnClick(Halvora::Game::ShopGame& game) {
  game.FocusShop(shop.Get());
}
