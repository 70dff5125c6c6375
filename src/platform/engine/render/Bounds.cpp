/*
 * Moves and grows axis-aligned boxes, and tests them against the six planes of a clip matrix. Once
 * shadows are caught, each test first grows the box by its shadow.
 */
#include "platform/engine/render/Bounds.h"

#include <algorithm>

namespace Engine {

Bounds Bounds::Transformed(const Mat4& matrix) const {
  const Vec3 center(matrix * Vec4(Center(), 1));
  const Vec3 half = Size() / 2.f;
  Vec3 reach(0);
  for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
  return {center - reach, center + reach};
}

Bounds Bounds::WithShadow(Vec3 sunTravel, float floor) const {
  Bounds grown = *this;
  if (max.y <= floor || sunTravel.y >= 0) return grown;
  for (const float x : {min.x, max.x})
    for (const float z : {min.z, max.z}) {
      const Vec3 top(x, max.y, z);
      // Follows the sunlight from a top corner down to the floor: from height 5 to floor 1 with a
      // y of -0.5, it goes 8 times `sunTravel`.
      grown.Include(top + sunTravel * ((floor - top.y) / sunTravel.y));
    }
  return grown;
}

Frustum::Frustum(const Mat4& worldToClip) {
  const Mat4 rows = glm::transpose(worldToClip);
  m_InwardPlanes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                    rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

void Frustum::CatchShadows(Vec3 sunTravel, float floor) {
  m_Shadows.emplace(sunTravel, floor);
}

bool Frustum::Touches(const Bounds& box) const {
  return TouchesBox(m_Shadows ? box.WithShadow(m_Shadows->first, m_Shadows->second) : box);
}

bool Frustum::TouchesBox(const Bounds& box) const {
  const Vec4 center(box.Center(), 1);
  const Vec3 half = box.Size() / 2.f;
  return std::ranges::all_of(m_InwardPlanes, [&](const Vec4& plane) {
    // Measures the corner farthest along the plane's inward normal; if even that is negative, the
    // whole box is outside. Only the sign matters, so the planes need no normalizing.
    return glm::dot(plane, center) + glm::dot(glm::abs(Vec3(plane)), half) >= 0;
  });
}

}  // namespace Engine
