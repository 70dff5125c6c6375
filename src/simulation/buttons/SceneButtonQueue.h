#pragma once

#include "platform/engine/scene/Handle.h"
#include "simulation/buttons/SceneButton.h"

namespace Orvel::Components {
class FlashMaterial;
}

/// The lane of one slot's queue: a tap hurries the first unpaid order. All its tiles share one material,
/// so that they flash together.
class SceneButtonQueue final : public SceneButton {
 public:
  SceneButtonQueue() { objectType = GameObjectType::QUEUE; }
  void OnClick(Halvora::Game::ShopGame& game) override;
  /// Shows or hides the lane; the map switches every lane off at a build, the game on with its shop.
  void SetEnable(bool enable);
  bool IsEnabled() const { return m_Enabled; }

 protected:
  void OnCreate() override;

 private:
  bool m_Enabled = true;
  Engine::Handle<Orvel::Components::FlashMaterial> m_FlashMaterial;
};
