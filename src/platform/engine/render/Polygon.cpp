#include "platform/engine/render/Polygon.h"

#include <algorithm>
#include <numeric>

namespace Engine {
namespace {

/// Positive when the way from a over b to c turns left.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

Vec2 Before(const Polygon& polygon, size_t i) {
  return polygon[(i + polygon.size() - 1) % polygon.size()];
}
Vec2 After(const Polygon& polygon, size_t i) {
  return polygon[(i + 1) % polygon.size()];
}

/// Whether the corner's triangle lies inside the polygon, so that it can be cut off.
bool IsEar(const Polygon& polygon, size_t corner) {
  const Vec2 a = Before(polygon, corner), b = polygon[corner], c = After(polygon, corner);
  return Turn(a, b, c) > 0 && std::ranges::none_of(polygon, [&](Vec2 p) {
           return p != a && p != b && p != c && Turn(a, b, p) >= 0 && Turn(b, c, p) >= 0 &&
                  Turn(c, a, p) >= 0;
         });
}

}  // namespace

Polygon Tidied(Polygon polygon) {
  const auto same = [](Vec2 a, Vec2 b) { return glm::distance(a, b) < 1e-5f; };
  polygon.erase(std::unique(polygon.begin(), polygon.end(), same), polygon.end());
  if (polygon.size() > 1 && same(polygon.front(), polygon.back())) polygon.pop_back();

  float area = 0;
  for (size_t i = 0; i < polygon.size(); ++i) area += Turn(polygon.front(), polygon[i], After(polygon, i));
  if (area < 0) std::ranges::reverse(polygon);
  return polygon;
}

bool IsConvex(const Polygon& polygon) {
  constexpr float Straight = 1e-6f;
  for (size_t i = 0; i < polygon.size(); ++i)
    if (Turn(Before(polygon, i), polygon[i], After(polygon, i)) < -Straight) return false;
  return true;
}

Polygon CornersCut(const Polygon& polygon) {
  Polygon cut;
  for (size_t i = 0; i < polygon.size(); ++i)
    for (const float share : {0.25f, 0.75f}) cut.push_back(glm::mix(polygon[i], After(polygon, i), share));
  return cut;
}

Polygon Inset(const Polygon& polygon, float distance) {
  constexpr float SharpestMitre = 0.25f;
  Polygon inset = polygon;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 in = EdgeNormal(Before(polygon, i), polygon[i]);
    const Vec2 out = EdgeNormal(polygon[i], After(polygon, i));
    inset[i] -= (in + out) * distance / std::max(1 + glm::dot(in, out), SharpestMitre);
  }
  return inset;
}

Vec2 EdgeNormal(Vec2 from, Vec2 to) {
  return glm::normalize(Vec2(to.y - from.y, from.x - to.x));
}

std::vector<std::array<unsigned, 3>> Triangulate(const Polygon& polygon) {
  Polygon rest = polygon;
  std::vector<unsigned> indices(rest.size());
  std::iota(indices.begin(), indices.end(), 0u);

  std::vector<std::array<unsigned, 3>> triangles;
  for (size_t corner = 0, misses = 0; rest.size() >= 3 && misses < rest.size(); ++corner, ++misses) {
    const size_t count = rest.size();
    corner %= count;
    if (!IsEar(rest, corner)) continue;
    triangles.push_back(
        {indices[(corner + count - 1) % count], indices[corner], indices[(corner + 1) % count]});
    rest.erase(rest.begin() + static_cast<std::ptrdiff_t>(corner));
    indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(corner));
    misses = 0;
  }
  return triangles;
}

}  // namespace Engine
