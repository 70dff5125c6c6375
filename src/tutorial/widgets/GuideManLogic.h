#pragma once

#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/Handle.h"
#include "platform/framework/entity/EntityBehaviour.h"

namespace Engine {
class Animator;
}

/// The guide character, an old islander who stands on the island and whose head anchors the bubble. He
/// stands frozen until he has fallen in, or until his animation is switched on.
class GuideManLogic final : public Framework::EntityBehaviour {
 public:
  static constexpr float BubbleHeight = 8.5f;

  bool animationEnabled() const;
  void animationEnabled(bool enabled);
  Engine::Vec3 topPosition() const;
  void SetActive(bool active);
  /// Shows him and drops him in; the handle ends when he has landed and come to life.
  Engine::RoutineHandle Fall();

 protected:
  void OnCreate() override;
  void OnShow(const Framework::UserData& userData) override;

 private:
  Engine::Routine FallRoutine();

  Engine::Handle<Engine::Animator> m_Animator;
};
