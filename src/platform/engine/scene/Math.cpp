/*
 * Converts between rotations and angles in degrees, with pitch, yaw and roll in x, y and z; roll
 * is applied first, then pitch, then yaw.
 */
#include "platform/engine/scene/Math.h"

#include <cmath>

namespace Engine {

Quat Euler(Vec3 degrees) {
  const Vec3 angles = glm::radians(degrees);
  return glm::angleAxis(angles.y, Vec3(0, 1, 0)) * glm::angleAxis(angles.x, Vec3(1, 0, 0)) *
         glm::angleAxis(angles.z, Vec3(0, 0, 1));
}

Vec3 EulerAngles(Quat rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  // The clamp keeps rounding from pushing the value out of `asin`'s range, which would give NaN.
  const float pitch = std::asin(glm::clamp(-axes[2].y, -1.0f, 1.0f));
  // Looking straight up or down, yaw and roll turn about one axis.
  if (std::abs(axes[2].y) > 0.99999f) return glm::degrees(Vec3(pitch, std::atan2(-axes[0].z, axes[0].x), 0));
  return glm::degrees(Vec3(pitch, std::atan2(axes[2].x, axes[2].z), std::atan2(axes[0].y, axes[1].y)));
}

Quat LookRotation(Vec3 forward) {
  // `forward` may have any length above zero: (0, -2, 2) gives a pitch of 45 degrees.
  const float pitch = std::atan2(-forward.y, std::hypot(forward.x, forward.z));
  return Euler(glm::degrees(Vec3(pitch, std::atan2(forward.x, forward.z), 0)));
}

}  // namespace Engine
