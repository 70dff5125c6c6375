#pragma once

#include <memory>

#include "platform/engine/tween/Sequence.h"
#include "progression/keepers/StoreKeeperData.h"
#include "simulation/entity/Entity.h"
#include "simulation/entity/EntityData.h"

namespace Halvora::Game {

/// The keeper figure inside a shop, who paces while the shop cooks (when its model allows it). It is shown
/// with a `StoreKeeperData` as a shared pointer.
class StoreKeeper final : public Entity {
 public:
  static constexpr float CookingMoveTime = 1.0f;
  static constexpr float CookingRotateTime = 0.2f;
  static constexpr float CookingMoveDistance = 2.0f;
  static constexpr Engine::Vec3 Size{1.1f, 1.1f, 1.1f};

  /// Builds the pacing cycle, paused.
  void ShowCooking();
  bool IsPacing() const { return m_Sequence.IsPlaying(); }

 protected:
  void OnInit(const Framework::UserData& userData) override;
  void OnShow(const Framework::UserData& userData) override;
  void OnHide(const Framework::UserData& userData) override;
  void OnAttachTo(Framework::EntityBehaviour& parent, Engine::SceneObject& mount,
                  const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  Engine::Sequence m_Sequence;
  std::shared_ptr<StoreKeeperData> m_StoreKeeperData;
};

}  // namespace Halvora::Game
