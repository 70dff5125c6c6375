#pragma once

#include "platform/engine/scene/Handle.h"
#include "platform/engine/tween/Tween.h"
#include "simulation/entity/Entity.h"
#include "simulation/entity/EntityData.h"

namespace Halvora::Game {

struct ShopUpgradeFlagData : EntityData {
  Engine::Handle<Framework::EntityBehaviour> ShopEntity;
};

/// The bobbing arrow over a shop whose next level the island can pay. The shop shows it once and then only
/// switches its object on and off.
class ShopUpgradeFlag final : public Entity {
 public:
  void Show();
  void Hide();

 protected:
  void OnStart() override;
  void OnShow(const Framework::UserData& userData) override;
  void OnHide(const Framework::UserData& userData) override;

 private:
  ShopUpgradeFlagData m_Data;
  Engine::Tween _tween;
};

}  // namespace Halvora::Game
