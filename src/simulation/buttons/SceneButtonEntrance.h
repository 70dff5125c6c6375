#pragma once

#include "platform/engine/scene/Handle.h"
#include "simulation/buttons/SceneButton.h"

namespace Orvel::Components {
class FlashMaterial;
}

/// The island's entrance: a tap brings one visitor, with a sound and a flash of its first model.
class SceneButtonEntrance final : public SceneButton {
 public:
  SceneButtonEntrance() { objectType = GameObjectType::ENTER; }
  void OnClick(Halvora::Game::ShopGame& game) override;

 protected:
  void OnCreate() override;
  void OnStart() override;

 private:
  Engine::Handle<Orvel::Components::FlashMaterial> m_FlashMaterial;
};
