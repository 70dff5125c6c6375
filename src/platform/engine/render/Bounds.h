#pragma once

#include "platform/engine/scene/Math.h"

#include <array>
#include <limits>

namespace Engine {

/// An axis-aligned box, empty until it includes a point.
struct Bounds {
  Vec3 min{std::numeric_limits<float>::max()};
  Vec3 max{std::numeric_limits<float>::lowest()};

  bool IsEmpty() const { return min.x > max.x; }
  Vec3 Center() const { return (min + max) / 2.f; }
  Vec3 Size() const { return max - min; }

  void Include(Vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
  }

  /// The smallest box around this one after an affine transform. This one must not be empty.
  Bounds Transformed(const Mat4& matrix) const;
};

/// The volume that a camera or the sun sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// False only if the box lies wholly outside.
  bool Touches(const Bounds& box) const;

 private:
  std::array<Vec4, 6> m_InwardPlanes;
};

}  // namespace Engine
