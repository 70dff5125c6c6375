/*
 * Turns points into straight stretches and notes the distance travelled to each point. At looks up
 * a share of the whole length in those distances, so equal shares cover equal distances even on a
 * curve. Extend keeps both vectors equally long.
 */
#include "platform/engine/tween/Path.h"

#include <algorithm>

namespace Engine {
namespace {

constexpr int PiecesPerBend = 10;

Vec3 CatmullRom(Vec3 before, Vec3 from, Vec3 to, Vec3 after, float t) {
  const Vec3 linear = to - before;
  const Vec3 square = 2.0f * before - 5.0f * from + 4.0f * to - after;
  const Vec3 cubic = 3.0f * (from - to) + after - before;
  return from + 0.5f * t * (linear + t * (square + t * cubic));
}

}  // namespace

Path::Path(std::span<const Vec3> points, Shape shape) : m_Points{points.front()}, m_Distances{0} {
  const std::size_t last = points.size() - 1;
  for (std::size_t i = 0; i < last; ++i) {
    // Between two equal points the neighbours could still bend the curve outwards, so only a
    // stretch of no length is added.
    if (shape == Shape::CatmullRom && points[i] != points[i + 1]) {
      const Vec3 before = points[i == 0 ? 0 : i - 1];
      const Vec3 after = points[std::min(i + 2, last)];
      // Stops one piece short, as the given point itself is added below.
      for (int piece = 1; piece < PiecesPerBend; ++piece)
        Extend(CatmullRom(before, points[i], points[i + 1], after, float(piece) / PiecesPerBend));
    }
    Extend(points[i + 1]);
  }
}

Vec3 Path::At(float share) const {
  const float distance = std::max(share, 0.0f) * Length();
  // The first distance beyond the wanted one, so the index is above 0 and the divisor too, even
  // with repeated points. With distances 0, 3, 7 and share 0.5, 3.5 lies 0.125 into the second
  // stretch.
  const std::size_t next = std::ranges::upper_bound(m_Distances, distance) - m_Distances.begin();
  if (next == m_Points.size()) return m_Points.back();
  const float part = (distance - m_Distances[next - 1]) / (m_Distances[next] - m_Distances[next - 1]);
  return m_Points[next - 1] + (m_Points[next] - m_Points[next - 1]) * part;
}

std::optional<Quat> Path::Facing(float share, float ahead) const {
  if (ahead <= 0) return std::nullopt;
  // Near the end too little is left to look at, so the direction of the last stretch stays.
  const float from = std::min(share, 1 - ahead);
  const Vec3 forward = At(from + ahead) - At(from);
  return forward == Vec3(0) ? std::nullopt : std::optional(LookRotation(forward));
}

void Path::Extend(Vec3 point) {
  m_Distances.push_back(Length() + glm::distance(m_Points.back(), point));
  m_Points.push_back(point);
}

}  // namespace Engine
