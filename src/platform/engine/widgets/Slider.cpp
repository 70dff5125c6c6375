/*
 * Keeps a value and shows it through the horizontal anchors of the fill and the knob. Presses and
 * drags turn the pointer's place on the knob's parent into a value for SetValue, which updates the
 * parts before it emits Changed, so listeners find them in place.
 */
#include "platform/engine/widgets/Slider.h"

#include <algorithm>

#include "platform/engine/assets/Fields.h"

namespace Engine {

void Slider::Declare(Fields& fields) {
  fields.Field("fill", m_Fill);
  fields.Field("knob", m_Knob);
  // Written as a negation so that NaN fails too.
  if (fields.Field("value", m_Value) && !(m_Value >= 0 && m_Value <= 1))
    fields.Fail("'value' must lie between 0 and 1");
}

void Slider::SetValue(float value) {
  value = value > 0 ? std::min(value, 1.0f) : 0;
  // An unchanged value ends here, without a signal.
  if (std::exchange(m_Value, value) == value) return;
  ShowValue();
  Changed.Emit(value);
}

void Slider::OnDrag(const PointerEvent& event) {
  if (!m_Knob) return;
  const SceneObject& track = *m_Knob->Parent();
  const Rect box = track.LocalRect();
  // A pointer beyond either end gives a value outside 0 to 1, which SetValue clamps.
  SetValue((track.ToLocal(Vec3(event.Position, 0)).x - box.min.x) / box.Size().x);
}

void Slider::ShowValue() {
  const auto span = [](SceneObject* part, float from, float to) {
    if (!part) return;
    Anchors anchors = part->GetAnchors();
    anchors.min.x = from;
    anchors.max.x = to;
    part->SetAnchors(anchors);
  };
  span(m_Fill, 0, m_Value);
  // Equal anchors make the knob a point on the track, while the fill spans from 0 to the value.
  span(m_Knob, m_Value, m_Value);
}

}  // namespace Engine
