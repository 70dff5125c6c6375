#pragma once

#include "platform/engine/scene/Math.h"

#include <optional>
#include <span>
#include <vector>

namespace Engine {

/// A line through points, measured so that it can be travelled at an even speed.
class Path {
 public:
  enum class Shape { Straight, CatmullRom };

  /// Needs at least one point.
  Path(std::span<const Vec3> points, Shape shape);

  float Length() const { return m_Distances.back(); }
  /// The place at that share of the length, held at the ends.
  Vec3 At(float share) const;
  /// The rotation that faces the place a further share `ahead`; none where that gives no direction.
  std::optional<Quat> Facing(float share, float ahead) const;

 private:
  void Extend(Vec3 point);

  std::vector<Vec3> m_Points;
  std::vector<float> m_Distances;
};

}  // namespace Engine
