#include "platform/engine/render/ViewCover.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace Engine {
namespace {

/// How far behind another a point must lie to be hidden, and how far beyond its edges a triangle must be
/// hidden, in world units: more than the depth buffer and the snapping of corners to the pixels can blur at
/// any distance the view comes to.
constexpr float DepthMargin = 1e-3f, EdgeMargin = 2e-3f;
/// How narrow what is left uncovered may be, far less than a pixel at any distance the view comes to.
constexpr float Sliver = 1e-4f;
/// A triangle whose box covers more cells of the grid than this is looked at by every other.
constexpr int LargeCells = 16;

/// The part of a convex polygon where `along.x * x + along.y * y + along.z` is positive.
Polygon Where(const Polygon& polygon, Vec3 along) {
  const auto value = [&](Vec2 point) { return along.x * point.x + along.y * point.y + along.z; };
  Polygon kept;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 p = polygon[i], q = polygon[(i + 1) % polygon.size()];
    const float at = value(p), next = value(q);
    if (at > 0) kept.push_back(p);
    if ((at > 0) != (next > 0)) kept.push_back(p + (q - p) * (at / (at - next)));
  }
  return kept;
}

/// Whether a point lies inside a convex polygon that runs counter-clockwise, or so near its edge that it may
/// be on it: those are only tried, to rule out quickly what is surely not covered.
bool Within(const Polygon& convex, Vec2 point) {
  for (size_t i = 0; i < convex.size(); ++i) {
    const Vec2 a = convex[i], edge = convex[(i + 1) % convex.size()] - a, to = point - a;
    if (edge.x * to.y - edge.y * to.x < -1e-6f * glm::length(edge)) return false;
  }
  return true;
}

}  // namespace

ViewPlane::ViewPlane(Vec3 look) : m_Forward(glm::normalize(look)) {
  const Vec3 up = std::abs(m_Forward.y) > 0.99f ? Vec3(0, 0, 1) : Vec3(0, 1, 0);
  m_Right = glm::normalize(glm::cross(m_Forward, up));
  m_Up = glm::cross(m_Right, m_Forward);
}

ViewCover::ViewCover(std::span<const Triangle> triangles, Vec3 look) {
  const ViewPlane plane(look);
  m_Seen.resize(triangles.size());
  m_FoundFor.assign(triangles.size(), triangles.size());
  for (size_t triangle = 0; triangle < triangles.size(); ++triangle) {
    const Triangle& corners = triangles[triangle];
    std::array<Vec2, 3> across;
    std::array<float, 3> depth;
    for (size_t i = 0; i < 3; ++i) {
      across[i] = plane.Across(corners[i]);
      depth[i] = plane.Depth(corners[i]);
    }
    const Vec2 u = across[1] - across[0], v = across[2] - across[0];
    const float area = u.x * v.y - u.y * v.x;
    if (std::abs(area) < 1e-7f) continue;
    Seen& seen = m_Seen[triangle];
    const float du = depth[1] - depth[0], dv = depth[2] - depth[0];
    seen.depth.x = (du * v.y - dv * u.y) / area;
    seen.depth.y = (dv * u.x - du * v.x) / area;
    seen.depth.z = depth[0] - seen.depth.x * across[0].x - seen.depth.y * across[0].y;
    seen.corners =
        area > 0 ? Polygon{across[0], across[1], across[2]} : Polygon{across[0], across[2], across[1]};
    seen.nearest = std::min(depth[0], std::min(depth[1], depth[2]));
    seen.farthest = std::max(depth[0], std::max(depth[1], depth[2]));
    seen.low = glm::min(across[0], glm::min(across[1], across[2]));
    seen.high = glm::max(across[0], glm::max(across[1], across[2]));
  }
  // A grid of about as many cells as triangles over them all.
  Vec2 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
  size_t count = 0;
  for (const Seen& seen : m_Seen) {
    if (seen.corners.empty()) continue;
    low = glm::min(low, seen.low);
    high = glm::max(high, seen.high);
    ++count;
  }
  if (count == 0) return;
  constexpr int MostCells = 256;
  const Vec2 size = glm::max(high - low, Vec2(1e-3f));
  m_Origin = low;
  m_CellSize =
      std::max(std::sqrt(size.x * size.y / static_cast<float>(count)), std::max(size.x, size.y) / MostCells);
  m_CellCount = glm::clamp(glm::ivec2(glm::ceil(size / m_CellSize)), glm::ivec2(1), glm::ivec2(MostCells));
  m_Cells.resize(static_cast<size_t>(m_CellCount.x * m_CellCount.y));
  for (size_t triangle = 0; triangle < m_Seen.size(); ++triangle) {
    const Seen& seen = m_Seen[triangle];
    if (seen.corners.empty()) continue;
    const auto [first, last] = Cells(seen.low, seen.high);
    const glm::ivec2 span = last - first + 1;
    if (span.x * span.y > LargeCells) {
      m_Large.push_back(triangle);
      continue;
    }
    for (int y = first.y; y <= last.y; ++y)
      for (int x = first.x; x <= last.x; ++x)
        m_Cells[static_cast<size_t>(y * m_CellCount.x + x)].push_back(triangle);
  }
}

std::pair<glm::ivec2, glm::ivec2> ViewCover::Cells(Vec2 low, Vec2 high) const {
  const auto cell = [&](Vec2 point) {
    return glm::clamp(glm::ivec2(glm::floor((point - m_Origin) / m_CellSize)), glm::ivec2(0),
                      m_CellCount - 1);
  };
  return {cell(low), cell(high)};
}

bool ViewCover::Hidden(size_t triangle) const {
  const Seen& seen = m_Seen[triangle];
  if (seen.corners.empty()) return false;
  const Vec2 low = seen.low - EdgeMargin, high = seen.high + EdgeMargin;
  std::vector<const Seen*> near;
  const auto consider = [&](size_t other) {
    const Seen& by = m_Seen[other];
    // One wholly behind it hides none of it.
    if (other != triangle && std::exchange(m_FoundFor[other], triangle) != triangle &&
        by.nearest < seen.farthest - DepthMargin && glm::all(glm::lessThanEqual(low, by.high)) &&
        glm::all(glm::lessThanEqual(by.low, high)))
      near.push_back(&by);
  };
  std::ranges::for_each(m_Large, consider);
  const auto [first, last] = Cells(low, high);
  for (int y = first.y; y <= last.y; ++y)
    for (int x = first.x; x <= last.x; ++x)
      std::ranges::for_each(m_Cells[static_cast<size_t>(y * m_CellCount.x + x)], consider);
  // What the triangle must have hidden: itself, a little beyond its edges.
  const Polygon grown = Inset(seen.corners, -EdgeMargin);
  const auto hides = [&](const Seen& by, Vec2 point) {
    return Within(by.corners, point) && seen.DepthAt(point) - by.DepthAt(point) > DepthMargin;
  };
  // Its corners and its middle are tried first, which rules out most quickly.
  const Vec2 middle = (seen.corners[0] + seen.corners[1] + seen.corners[2]) / 3.f;
  if (!std::ranges::all_of(grown,
                           [&](Vec2 corner) {
                             return std::ranges::any_of(near,
                                                        [&](const Seen* by) { return hides(*by, corner); });
                           }) ||
      !std::ranges::any_of(near, [&](const Seen* by) { return hides(*by, middle); }))
    return false;
  // Each of the others hides the part of itself in front of the triangle.
  std::vector<Polygon> parts;
  parts.reserve(near.size());
  for (const Seen* by : near) {
    Polygon part = Where(by->corners, seen.depth - by->depth - Vec3(0, 0, DepthMargin));
    if (part.size() >= 3) parts.push_back(std::move(part));
  }
  std::vector<const Polygon*> cover(parts.size());
  std::ranges::transform(parts, cover.begin(), [](const Polygon& part) { return &part; });
  return IsCovered(grown, cover, Sliver);
}

}  // namespace Engine
