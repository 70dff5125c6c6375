#pragma once

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"

/// Authoring data on a shop model. Only `CookingAnimationEnable` is read in play; copies of shop models
/// placed in the scene for layout carry it and are removed when the island is built.
class IslandShopConfigHelper final : public Engine::SceneBehaviour {
 public:
  void Declare(Engine::Fields& fields) override;

  int PositionIndex = 0;
  int ShopId = 0;
  bool CookingAnimationEnable = true;
  Engine::Vec3 StoreKeeperPosition{0};
  Engine::Vec3 MoneyPopupPosition{0};
};
