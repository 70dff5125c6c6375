#include "platform/engine/input/Glide.h"

#include <cmath>

namespace Engine {
namespace {

/// Per second. A finger that rests for a fifth of a second before it lifts throws next to nothing.
constexpr float TrackingRate = 25;
/// Per second. A throw slides as far as it would in a quarter of a second at full speed.
constexpr float Friction = 4;

}  // namespace

void Glide::Track(float seconds) {
  if (seconds <= 0) return;
  m_Velocity = glm::mix(m_Pushed / seconds, m_Velocity, std::exp(-TrackingRate * seconds));
  m_Pushed = Vec2{0};
}

Vec2 Glide::Coast(float seconds, float restSpeed) {
  if (Speed() < restSpeed) Stop();
  const Vec2 before = m_Velocity;
  m_Velocity *= std::exp(-Friction * seconds);
  return (before - m_Velocity) / Friction;
}

}  // namespace Engine
