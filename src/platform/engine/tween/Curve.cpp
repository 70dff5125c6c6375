/*
 * Evaluates either a named ease or a smooth curve through points, whichever FromText found in the
 * text. The times of the points must rise strictly, because Evaluate divides by the gap between
 * them.
 */
#include "platform/engine/tween/Curve.h"

#include <algorithm>

#include "platform/engine/assets/Fields.h"

namespace Engine {

float Curve::Evaluate(float time) const {
  if (m_Points.empty()) return Eased(m_Ease, time);
  const std::size_t next =
      std::ranges::upper_bound(m_Points, time, {}, [](Vec2 point) { return point.x; }) - m_Points.begin();
  if (next == 0) return m_Points.front().y;
  if (next == m_Points.size()) return m_Points.back().y;

  const Vec2 from = m_Points[next - 1], step = m_Points[next] - from;
  const float t = (time - from.x) / step.x;
  // What the slopes at both ends add to the straight line; the factor t * (1 - t) makes it vanish
  // at the points themselves.
  const float leaving = SlopeAt(next - 1) * step.x - step.y, arriving = step.y - SlopeAt(next) * step.x;
  return from.y + t * step.y + t * (1 - t) * ((1 - t) * leaving + t * arriving);
}

float Curve::SlopeAt(std::size_t point) const {
  // The slope between the two neighbours; an end point stands in for the one it lacks.
  const Vec2 across =
      m_Points[std::min(point + 1, m_Points.size() - 1)] - m_Points[point == 0 ? 0 : point - 1];
  return across.y / across.x;
}

void FromText(std::string_view text, Curve& curve) {
  curve = {};
  if (text.find(',') == text.npos) return FromText(text, curve.m_Ease);
  FromText(text, curve.m_Points);
  if (std::ranges::adjacent_find(curve.m_Points, [](Vec2 a, Vec2 b) { return a.x >= b.x; }) !=
      curve.m_Points.end()) {
    throw std::invalid_argument("the times of a curve must rise");
  }
}

}  // namespace Engine
