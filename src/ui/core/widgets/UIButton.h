#pragma once

#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/tween/Tween.h"

/// Press feedback: the object shrinks a little while a finger is down on it. A template binds the two
/// operations to an `EventTrigger` beside the button.
class UIButton : public Engine::SceneBehaviour {
 public:
  static constexpr float PressedScale = 0.9f;
  static constexpr float Seconds = 0.1f;

  void PointerDown();
  void PointerUp();

  void Declare(Engine::Fields& fields) override;

 private:
  Engine::Tween m_Tween;
};
