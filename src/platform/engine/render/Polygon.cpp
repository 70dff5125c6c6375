#include "platform/engine/render/Polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>
#include <optional>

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

namespace {

/// Where the edge from `a` to `b` crosses the level line through `y`, if it does.
std::optional<float> Crossing(Vec2 a, Vec2 b, float y) {
  if ((a.y > y) == (b.y > y)) return std::nullopt;
  return a.x + (y - a.y) * (b.x - a.x) / (b.y - a.y);
}

std::vector<std::array<unsigned, 3>> CutEars(Polygon rest, std::vector<unsigned> indices) {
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

/// The corner of the polygon that a cut from the hole's corner `from`, which lies furthest along +x, can
/// reach without crossing an edge: the nearest edge straight along +x, then whichever corner inside the way
/// there lies closest to that line.
size_t Bridge(const Polygon& polygon, Vec2 from) {
  size_t best = polygon.size();
  float nearest = std::numeric_limits<float>::max();
  Vec2 hit{};
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 a = polygon[i], b = After(polygon, i);
    const std::optional<float> x = Crossing(a, b, from.y);
    if (!x || *x < from.x || *x >= nearest) continue;
    nearest = *x;
    hit = {*x, from.y};
    best = a.x > b.x ? i : (i + 1) % polygon.size();
  }
  if (best == polygon.size()) return best;
  // A corner that turns inwards and lies within the triangle of the cut's two ends and the hit would block
  // the way; the one at the smallest angle from the line is free.
  const Vec2 end = polygon[best];
  float smallest = std::numeric_limits<float>::max();
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2 p = polygon[i];
    if (i == best || Turn(Before(polygon, i), p, After(polygon, i)) >= 0) continue;
    const float sign = Turn(from, hit, end);
    if (Turn(from, hit, p) * sign < 0 || Turn(hit, end, p) * sign < 0 || Turn(end, from, p) * sign < 0)
      continue;
    const float angle = std::atan2(std::abs(p.y - from.y), p.x - from.x);
    if (angle < smallest) smallest = angle, best = i;
  }
  return best;
}

}  // namespace

std::vector<std::array<unsigned, 3>> Triangulate(const Polygon& polygon) {
  std::vector<unsigned> indices(polygon.size());
  std::iota(indices.begin(), indices.end(), 0u);
  return CutEars(polygon, std::move(indices));
}

std::vector<std::array<unsigned, 3>> Triangulate(const Polygon& polygon, const Polygon& hole) {
  if (hole.size() < 3) return Triangulate(polygon);
  // The hole is walked the other way round and joined to the polygon by a cut there and back, which makes
  // one polygon whose two sides of the cut lie on each other.
  const auto start = static_cast<size_t>(std::ranges::max_element(hole, {}, &Vec2::x) - hole.begin());
  const size_t to = Bridge(polygon, hole[start]);
  if (to == polygon.size()) return Triangulate(polygon);
  Polygon joined;
  std::vector<unsigned> indices;
  const auto add = [&](Vec2 corner, size_t index) {
    joined.push_back(corner);
    indices.push_back(static_cast<unsigned>(index));
  };
  for (size_t i = 0; i <= to; ++i) add(polygon[i], i);
  for (size_t step = 0; step <= hole.size(); ++step) {
    const size_t i = (start + hole.size() - step % hole.size()) % hole.size();
    add(hole[i], polygon.size() + i);
  }
  for (size_t i = to; i < polygon.size(); ++i) add(polygon[i], i);
  return CutEars(std::move(joined), std::move(indices));
}

namespace {

/// The least and the greatest corner of the box around the points.
std::pair<Vec2, Vec2> Box(std::span<const Vec2> points) {
  std::pair<Vec2, Vec2> box{points[0], points[0]};
  for (const Vec2 point : points) box = {glm::min(box.first, point), glm::max(box.second, point)};
  return box;
}

/// A convex piece of a polygon, held without taking memory of its own.
struct Piece {
  static constexpr size_t MostCorners = 12;
  std::array<Vec2, MostCorners> corners;
  size_t count = 0;

  /// False when it would have more corners than it can hold.
  bool Add(Vec2 corner) {
    if (count == MostCorners) return false;
    corners[count++] = corner;
    return true;
  }
  float Area() const {
    float twice = 0;
    for (size_t i = 1; i + 1 < count; ++i) twice += Turn(corners[0], corners[i], corners[i + 1]);
    return std::abs(twice) / 2;
  }
  std::span<const Vec2> Corners() const { return std::span(corners).first(count); }
  /// Whether it is narrower than `width` across its length, as near as its area over the diagonal of its box
  /// tells.
  bool Thinner(float width) const {
    const auto [low, high] = Box(Corners());
    return Area() < width * glm::length(high - low);
  }
};

/// Cuts a piece along the line through `a` and `b` into the part to its right and the part to its left;
/// false if either would have more corners than a piece holds.
bool Split(const Piece& piece, Vec2 a, Vec2 b, Piece& right, Piece& left) {
  right.count = left.count = 0;
  for (size_t i = 0; i < piece.count; ++i) {
    const Vec2 p = piece.corners[i], q = piece.corners[(i + 1) % piece.count];
    const float side = Turn(a, b, p), next = Turn(a, b, q);
    if (!(side < 0 ? right : left).Add(p)) return false;
    if ((side < 0) != (next < 0)) {
      const Vec2 crossing = p + (q - p) * (side / (side - next));
      if (!right.Add(crossing) || !left.Add(crossing)) return false;
    }
  }
  return true;
}

}  // namespace

bool IsCovered(const Polygon& convex, std::span<const Polygon* const> cover, float sliver) {
  // Gives up once the part left uncovered is in this many pieces.
  constexpr size_t MostPieces = 64;
  Piece whole;
  for (const Vec2 corner : convex)
    if (!whole.Add(corner)) return false;
  // What is left uncovered: each polygon of the cover keeps of a piece what lies beyond one of its edges,
  // edge by edge, and what lies within all of them is covered.
  std::vector<Piece> left{whole}, next;
  Piece beyond, within;
  for (const Polygon* by : cover) {
    const auto [byLow, byHigh] = Box(*by);
    next.clear();
    for (Piece piece : left) {
      const auto [low, high] = Box(piece.Corners());
      if (glm::any(glm::lessThan(byHigh, low)) || glm::any(glm::lessThan(high, byLow))) {
        next.push_back(piece);
        continue;
      }
      for (size_t i = 0; i < by->size() && piece.count >= 3; ++i) {
        if (!Split(piece, (*by)[i], After(*by, i), beyond, within)) return false;
        if (beyond.count >= 3 && !beyond.Thinner(sliver)) next.push_back(beyond);
        piece = within;
      }
    }
    std::swap(left, next);
    if (left.empty()) return true;
    if (left.size() > MostPieces) return false;
  }
  return false;
}

bool Contains(const Polygon& polygon, Vec2 point) {
  bool inside = false;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const std::optional<float> x = Crossing(polygon[i], After(polygon, i), point.y);
    if (x && point.x < *x) inside = !inside;
  }
  return inside;
}

}  // namespace Engine
