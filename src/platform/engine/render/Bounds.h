#pragma once

#include "platform/engine/scene/Math.h"

#include <array>
#include <limits>
#include <optional>
#include <utility>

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
  /// This one grown by the shadow that it casts along `sunTravel`, which points down, onto the level `floor`.
  Bounds WithShadow(Vec3 sunTravel, float floor) const;
};

/// The volume that a camera or the sun sees.
class Frustum {
 public:
  explicit Frustum(const Mat4& worldToClip);

  /// From now on a box also touches the volume when its shadow on the floor does.
  void CatchShadows(Vec3 sunTravel, float floor);

  /// False only if the box lies wholly outside.
  bool Touches(const Bounds& box) const;

 private:
  bool TouchesBox(const Bounds& box) const;

  std::array<Vec4, 6> m_InwardPlanes;
  std::optional<std::pair<Vec3, float>> m_Shadows;
};

}  // namespace Engine
