#pragma once

#include "platform/engine/scene/Math.h"

namespace Engine {

/// The inertia of something dragged: it learns the finger's speed, and carries on with it once let go.
class Glide {
 public:
  /// The finger has moved the thing by this much.
  void Push(Vec2 distance) { m_Pushed += distance; }
  /// Ends a frame during which the finger was down.
  void Track(float seconds);
  /// How far the thing slides in a frame after it was let go. It halts below `restSpeed`, in units a second.
  Vec2 Coast(float seconds, float restSpeed);

  void Stop() { *this = {}; }
  float Speed() const { return glm::length(m_Velocity); }

 private:
  Vec2 m_Pushed{0};
  Vec2 m_Velocity{0};
};

}  // namespace Engine
