/*
 * Reads and writes one property of a scene object as a Vec4, so that a caller can blend any kind
 * in the same way. Declare settles the kind, the target and, for tint and fill, the interface to
 * go through. Read and Write then test the handles before they touch the target or the raw
 * interface pointers.
 */
#include "platform/engine/tween/AnimatedProperty.h"

#include "platform/engine/assets/Fields.h"

namespace Engine {
namespace {

template <class T>
T Parsed(std::string_view text, T value) {
  FromText(text, value);
  return value;
}

Vec4 Channels(Color color) {
  return {color.r, color.g, color.b, color.a};
}

}  // namespace

void AnimatedProperty::Declare(Fields& fields, SceneObject& usualTarget) {
  if (!fields.IsReading()) return;
  fields.Choice("property", m_Kind,
                {{"position", Kind::Position},
                 {"rotation", Kind::Rotation},
                 {"scale", Kind::Scale},
                 {"color", Kind::Color},
                 {"alpha", Kind::Alpha},
                 {"fill", Kind::Fill}});
  if (!fields.Field("target", m_Target)) m_Target = usualTarget;

  if (m_Kind == Kind::Color || m_Kind == Kind::Alpha) {
    // The cross-cast finds the behaviour behind the interface, since the raw m_Tinted cannot tell
    // when its object is gone. A target without Tinted gives null here, and so an empty holder.
    m_Holder = dynamic_cast<SceneBehaviour*>(m_Tinted = m_Target->Get<Tinted>());
    if (!m_Holder) fields.Fail("'" + m_Target->Name() + "' has no colour to animate");
  } else if (m_Kind == Kind::Fill) {
    m_Holder = dynamic_cast<SceneBehaviour*>(m_Fillable = m_Target->Get<Fillable>());
    if (!m_Holder) fields.Fail("'" + m_Target->Name() + "' has no fill to animate");
  }
}

Vec4 AnimatedProperty::Parse(std::string_view text) const {
  switch (m_Kind) {
    case Kind::Color:
      return Channels(Parsed(text, Color()));
    case Kind::Alpha:
    case Kind::Fill:
      // One number fills all four places, so "0.5" becomes (0.5, 0.5, 0.5, 0.5), and Write takes
      // x.
      return Vec4(Parsed(text, 0.0f));
    default:
      return Vec4(Parsed(text, Vec3(m_Kind == Kind::Scale ? 1 : 0)), 0);
  }
}

bool AnimatedProperty::operator==(const AnimatedProperty& other) const {
  return m_Kind == other.m_Kind && Target() == other.Target();
}

Vec4 AnimatedProperty::Read() const {
  // Relies on the order of Kind: the kinds from Color on need a holder, those before it only the
  // target.
  if (!m_Target || (m_Kind >= Kind::Color && !m_Holder)) return Vec4(0);
  switch (m_Kind) {
    case Kind::Position:
      return Vec4(m_Target->Offset(), 0);
    case Kind::Rotation:
      return Vec4(EulerAngles(m_Target->LocalRotation()), 0);
    case Kind::Scale:
      return Vec4(m_Target->LocalScale(), 0);
    case Kind::Color:
      return Channels(m_Tinted->Tint());
    case Kind::Alpha:
      return Vec4(m_Tinted->Tint().a);
    default:
      return Vec4(m_Fillable->FillAmount());
  }
}

void AnimatedProperty::Write(Vec4 value) const {
  if (!m_Target || (m_Kind >= Kind::Color && !m_Holder)) return;
  switch (m_Kind) {
    case Kind::Position:
      return m_Target->SetOffset(value);
    case Kind::Rotation:
      return m_Target->SetLocalRotation(Euler(value));
    case Kind::Scale:
      return m_Target->SetLocalScale(value);
    case Kind::Color:
      return m_Tinted->SetTint({value.r, value.g, value.b, value.a});
    case Kind::Alpha: {
      // The present colour is read back so that only the alpha changes.
      const Color color = m_Tinted->Tint();
      return m_Tinted->SetTint({color.r, color.g, color.b, value.x});
    }
    case Kind::Fill:
      return m_Fillable->SetFillAmount(value.x);
  }
}

}  // namespace Engine
