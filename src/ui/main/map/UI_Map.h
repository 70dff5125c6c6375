#pragma once

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/tween/Sequence.h"
#include "ui/core/UGui.h"

/// The map of islands. Its islands and their buttons are the template's; a tap on a locked island plays a
/// short rising tip, from its start again at every tap.
class UI_Map final : public UGui {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Map/UI_Map.prefab";
  static inline Engine::Vec3 lockedTipsMoveEndVal{0, 250, 0};
  static constexpr float lockedTipsShowTime = 1.5f;

  void ShowLockTips();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;

  Engine::Handle<Engine::SceneObject> lockedTips;
  Engine::Sequence m_Sequence;
};
