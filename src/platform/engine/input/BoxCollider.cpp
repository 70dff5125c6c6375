/*
 * Tests rays against boxes by moving the ray into the box's local space, where the sides line up
 * with the axes. The world-wide cast runs that test on the active, running colliders and keeps the
 * nearest hit.
 */
#include "platform/engine/input/BoxCollider.h"

#include <algorithm>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/World.h"

namespace Engine {

void BoxCollider::Declare(Fields& fields) {
  fields.Field("center", m_Center);
  fields.Field("size", m_Size);
}

std::optional<RayHit> BoxCollider::Intersect(const Ray& ray) const {
  // An object scaled to zero on an axis has no inverse matrix, so nothing can hit it.
  if (glm::determinant(Object().Matrix()) == 0) return std::nullopt;
  const Mat4 toLocal = glm::inverse(Object().Matrix());
  const Vec3 origin = Vec3(toLocal * Vec4(ray.origin, 1)) - m_Center;
  // The direction is not normalized, so distances along the local ray hold for the world ray too.
  const Vec3 direction(toLocal * Vec4(ray.direction, 0));
  const Vec3 half = glm::abs(m_Size) / 2.0f;

  float enter = std::numeric_limits<float>::lowest(), leave = std::numeric_limits<float>::max();
  for (int axis = 0; axis < 3; ++axis) {
    // A ray parallel to these two sides either misses or is not limited by them; dividing would
    // fail.
    if (direction[axis] == 0) {
      if (std::abs(origin[axis]) > half[axis]) return std::nullopt;
      continue;
    }
    // From -5 in direction 1 with half size 0.5, the ray is between the sides from 4.5 to 5.5. The
    // box is hit where the spans of the axes overlap.
    const float middle = -origin[axis] / direction[axis], reach = half[axis] / std::abs(direction[axis]);
    enter = std::max(enter, middle - reach);
    leave = std::min(leave, middle + reach);
  }
  if (enter < 0 || enter > leave) return std::nullopt;
  return RayHit{Object(), ray.origin + ray.direction * enter, enter};
}

std::optional<RayHit> CastRay(const Ray& ray) {
  std::optional<RayHit> nearest;
  for (const BoxCollider* collider : World::Current().Root().AllBelow<BoxCollider>(Among::Active)) {
    if (!collider->IsRunning()) continue;
    const std::optional<RayHit> hit = collider->Intersect(ray);
    if (hit && (!nearest || hit->Distance < nearest->Distance)) nearest = hit;
  }
  return nearest;
}

}  // namespace Engine
