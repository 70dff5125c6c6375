#pragma once

#include "simulation/buttons/SceneButton.h"

/// The gift box on the island: a tap opens the HUD's gift offer.
class SceneButtonPurchaserPackage final : public SceneButton {
 public:
  void OnClick(Halvora::Game::ShopGame& game) override;
};
