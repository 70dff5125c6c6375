#pragma once

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/Signal.h"
#include "platform/framework/form/FormBehaviour.h"

namespace Orvel::Components::UI {

/// Repeats `pressListener` every `triggerInterval` seconds while a finger stays down on its object, the first
/// time one interval after the press. Time left over from one press counts towards the next.
class UIButtonPressTrigger : public Engine::SceneBehaviour {
 public:
  Engine::Binding pressListener;
  float triggerInterval = 0.1f;

  void OnPointerDown();
  void OnPointerUp();
  bool Pressed() const { return m_Pressed; }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void AfterFrame(float elapsed) override;

  Engine::Connection m_Down, m_Up;
  bool m_Pressed = false;
  float m_TriggerDelta = 0;
};

/// Knows the form whose template holds it.
class UIGFComponent : public Engine::SceneBehaviour {
 public:
  Framework::FormBehaviour* UILogic() const { return m_Logic; }

 protected:
  void OnCreate() override;

 private:
  Engine::Handle<Framework::FormBehaviour> m_Logic;
};

}  // namespace Orvel::Components::UI
