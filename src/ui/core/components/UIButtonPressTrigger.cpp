/*
 * Pointer events from the object's `EventTrigger` merely set or clear a flag; the per-frame step
 * does the timing while the flag is set.
 */
#include "ui/core/components/UIButtonPressTrigger.h"

#include "platform/engine/host/Log.h"
#include "platform/engine/widgets/EventTrigger.h"
#include "platform/framework/form/FormBehaviour.h"

namespace Orvel::Components::UI {

void UIButtonPressTrigger::Declare(Engine::Fields& fields) {
  fields.Field("pressListener", pressListener);
  fields.Field("triggerInterval", triggerInterval);
}

void UIButtonPressTrigger::OnStart() {
  Engine::EventTrigger& trigger = Object().GetOrAdd<Engine::EventTrigger>();
  m_Down = trigger.Pressed.Connect([this] { OnPointerDown(); });
  m_Up = trigger.Released.Connect([this] { OnPointerUp(); });
}

void UIButtonPressTrigger::OnPointerDown() {
  Engine::Log::Error("OnPointerDown");
  m_Pressed = true;
}

void UIButtonPressTrigger::OnPointerUp() {
  Engine::Log::Error("OnPointerUp");
  m_Pressed = false;
}

void UIButtonPressTrigger::AfterFrame(float elapsed) {
  if (!m_Pressed) return;
  m_TriggerDelta += elapsed;
  if (m_TriggerDelta < triggerInterval) return;
  // The overshoot is dropped, so a frame makes at most one call: at 0.04 s a frame and a 0.1 s
  // interval, the call comes at 0.12 s and counting restarts from 0.
  m_TriggerDelta = 0;
  if (pressListener) pressListener();
}

void UIGFComponent::OnCreate() {
  m_Logic = Object().GetAbove<Framework::FormBehaviour>();
}

}  // namespace Orvel::Components::UI
