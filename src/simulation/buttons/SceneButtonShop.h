#pragma once

#include "platform/engine/scene/Handle.h"
#include "simulation/buttons/SceneButton.h"

namespace Halvora::Game {
class Shop;
}

/// A shop's building: a tap opens the shop's detail screen.
class SceneButtonShop final : public SceneButton {
 public:
  SceneButtonShop() { objectType = GameObjectType::SHOP; }
  void OnClick(Halvora::Game::ShopGame& game) override;

  Engine::Handle<Halvora::Game::Shop> shop;
};
