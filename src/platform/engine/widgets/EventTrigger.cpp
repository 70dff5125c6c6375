/*
 * Turns the pointer's press and release into template bindings and signals, without passing on the
 * event's details.
 */
#include "platform/engine/widgets/EventTrigger.h"

namespace Engine {

void EventTrigger::Declare(Fields& fields) {
  fields.Field("press", m_Press);
  fields.Field("release", m_Release);
}

void EventTrigger::OnPress(const PointerEvent&) {
  m_Press();
  Pressed.Emit();
}

void EventTrigger::OnRelease() {
  m_Release();
  Released.Emit();
}

}  // namespace Engine
