#pragma once

#include "platform/engine/scene/SceneObject.h"

namespace Engine {

class Fields;

/// One property of one object that a template animates, as up to four numbers.
class AnimatedProperty {
 public:
  /// Reads the attributes `property` and `target`, and fails if the target cannot have that property.
  void Declare(Fields& fields, SceneObject& usualTarget);
  /// A value as templates write it for this property; throws if it is none.
  Vec4 Parse(std::string_view text) const;

  bool operator==(const AnimatedProperty& other) const;
  bool IsPosition() const { return m_Kind == Kind::Position; }
  /// These two do nothing once the target is gone.
  Vec4 Read() const;
  void Write(Vec4 value) const;
  SceneObject* Target() const { return m_Target; }

 private:
  enum class Kind { Position, Rotation, Scale, Color, Alpha, Fill };

  Kind m_Kind = Kind::Position;
  Handle<SceneObject> m_Target;
  /// The behaviour behind the one of the two interfaces that the property needs.
  Handle<SceneBehaviour> m_Holder;
  Tinted* m_Tinted = nullptr;
  Fillable* m_Fillable = nullptr;
};

}  // namespace Engine
