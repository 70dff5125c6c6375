#include "platform/engine/render/ShadowOutline.h"

#include "platform/engine/render/Polygon.h"

#include <algorithm>
#include <glm/gtc/matrix_inverse.hpp>

namespace Engine {
namespace {

/// Positive when the way from a over b to c turns from +x towards +z.
float Turn(Vec2 a, Vec2 b, Vec2 c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

/// The corners on the outline of the points, turning from +x towards +z, by their place in `points`.
std::vector<size_t> Outline(const std::vector<Vec2>& points) {
  std::vector<size_t> order(points.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::ranges::sort(order, [&](size_t a, size_t b) {
    return points[a].x != points[b].x ? points[a].x < points[b].x : points[a].y < points[b].y;
  });
  if (order.size() < 3) return {};
  // The lower and then the upper half of the outline, each corner kept only where the way turns.
  std::vector<size_t> outline(2 * order.size());
  size_t count = 0;
  const auto add = [&](size_t point, size_t keep) {
    while (count >= keep && Turn(points[outline[count - 2]], points[outline[count - 1]], points[point]) <= 0)
      --count;
    outline[count++] = point;
  };
  for (const size_t point : order) add(point, 2);
  const size_t lower = count + 1;
  for (auto point = order.rbegin() + 1; point != order.rend(); ++point) add(*point, lower);
  outline.resize(count - 1);
  return outline.size() >= 3 ? outline : std::vector<size_t>{};
}

/// Whether the triangle at `first` in `indices`, placed by `world`, turns its front against `look`. The
/// test leaves a little room, so that a face seen edge on, which shows nothing, may go either way.
bool Faces(const Mesh& mesh, const Mesh::Index* corners, const Mat4& world, Vec3 look) {
  const auto at = [&](int corner) {
    return Vec3(world * Vec4(mesh.Vertices()[corners[corner]].position, 1));
  };
  const Vec3 a = at(0);
  const Vec3 front = glm::cross(at(1) - a, at(2) - a);
  return glm::dot(front, look) < 1e-3f * glm::length(front);
}

/// The given triangles of the mesh, or all of them if none are given, whose corners `keep` takes.
std::vector<Mesh::Index> Kept(const Mesh& mesh, std::span<const Mesh::Index> triangles, auto keep) {
  if (triangles.empty()) triangles = mesh.Indices();
  std::vector<Mesh::Index> kept;
  for (size_t i = 0; i + 2 < triangles.size(); i += 3)
    if (keep(&triangles[i])) kept.insert(kept.end(), triangles.begin() + i, triangles.begin() + i + 3);
  return kept;
}

}  // namespace

std::vector<Mesh::Index> FacingTriangles(const Mesh& mesh, std::span<const Mesh::Index> triangles,
                                         const Mat4& world, Vec3 look) {
  return Kept(mesh, triangles, [&](const Mesh::Index* corners) { return Faces(mesh, corners, world, look); });
}

std::vector<Mesh::Index> CastingTriangles(const Mesh& mesh, std::span<const Mesh::Index> triangles,
                                          const Mat4& world, Vec3 sunTravel, float floor) {
  // Pressed onto the floor, a triangle that turns from the sun lies face down there and is culled.
  const auto below = [&](Mesh::Index corner) {
    return (world * Vec4(mesh.Vertices()[corner].position, 1)).y < floor;
  };
  return Kept(mesh, triangles, [&](const Mesh::Index* corners) {
    return Faces(mesh, corners, world, sunTravel) || std::any_of(corners, corners + 3, below);
  });
}

std::vector<Mesh::Index> ShadowTriangles(const Mesh& mesh, const Mat4& world, Vec3 sunTravel, float floor) {
  const auto& vertices = mesh.Vertices();
  const auto& indices = mesh.Indices();
  std::vector<bool> outlined(vertices.size(), false);
  std::vector<Mesh::Index> triangles;
  std::vector<Vec2> pressed;
  for (const Mesh::Piece& piece : mesh.ConvexPieces()) {
    pressed.clear();
    bool above = true;
    for (Mesh::Index i = piece.first; above && i < piece.first + piece.count; ++i) {
      const Vec3 at = Vec3(world * Vec4(vertices[i].position, 1));
      above = at.y >= floor;
      const Vec3 onFloor = at + sunTravel * ((floor - at.y) / sunTravel.y);
      pressed.emplace_back(onFloor.x, onFloor.z);
    }
    if (!above) continue;
    std::fill_n(outlined.begin() + piece.first, piece.count, true);
    // A face up turns from +z towards +x, against the outline.
    const std::vector<size_t> outline = Outline(pressed);
    for (size_t i = 1; i + 1 < outline.size(); ++i)
      for (const size_t corner : {outline[0], outline[i + 1], outline[i]})
        triangles.push_back(piece.first + static_cast<Mesh::Index>(corner));
  }
  std::vector<Mesh::Index> rest;
  for (size_t i = 0; i < indices.size(); i += 3)
    if (!outlined[indices[i]]) rest.insert(rest.end(), indices.begin() + i, indices.begin() + i + 3);
  if (rest.empty()) return triangles;
  const std::vector<Mesh::Index> casting = CastingTriangles(mesh, rest, world, sunTravel, floor);
  triangles.insert(triangles.end(), casting.begin(), casting.end());
  return triangles;
}

Vec3 Pressed(Vec3 world, Vec3 normal, Vec3 sunTravel, float floor) {
  if (world.y >= floor) return world + sunTravel * ((floor - world.y) / sunTravel.y);
  if (std::abs(normal.y) < 0.7f * glm::length(normal)) return {world.x, floor, world.z};
  return world - Vec3(0, 1, 0);
}

std::vector<Mesh::Index> UncoveredTriangles(const Mesh& mesh, std::span<const Mesh::Index> triangles,
                                            const Mat4& world, Vec3 sunTravel, float floor) {
  // How far from the floor a pressed corner may lie, and how narrow what the others leave uncovered may be.
  constexpr float Level = 1e-3f, Sliver = 1e-4f;
  const glm::mat3 normalToWorld = glm::inverseTranspose(glm::mat3(world));
  const size_t count = triangles.size() / 3;
  // The triangles that the pass lays on the floor face up, which are the ones that it draws: they turn from
  // +z towards +x there, and are kept the other way round. Each is listed along x by its box.
  std::vector<Polygon> flat(count);
  std::vector<std::pair<Vec2, Vec2>> boxes(count);
  std::vector<size_t> alongX;
  float widest = 0;
  for (size_t triangle = 0; triangle < count; ++triangle) {
    Polygon corners;
    for (size_t corner = 3; corner-- > 0;) {
      const Mesh::Vertex& vertex = mesh.Vertices()[triangles[3 * triangle + corner]];
      const Vec3 at =
          Pressed(Vec3(world * Vec4(vertex.position, 1)), normalToWorld * vertex.normal, sunTravel, floor);
      if (std::abs(at.y - floor) > Level) break;
      corners.emplace_back(at.x, at.z);
    }
    if (corners.size() < 3 || Tidied(corners) != corners) continue;
    boxes[triangle] = {glm::min(corners[0], glm::min(corners[1], corners[2])),
                       glm::max(corners[0], glm::max(corners[1], corners[2]))};
    widest = std::max(widest, boxes[triangle].second.x - boxes[triangle].first.x);
    alongX.push_back(triangle);
    flat[triangle] = std::move(corners);
  }
  std::ranges::sort(alongX, {}, [&](size_t triangle) { return boxes[triangle].first.x; });

  // Each triangle left out leaves the others covering what it covered, so each is tested against the
  // triangles kept so far and still to come.
  std::vector<bool> covered(count, false);
  std::vector<const Polygon*> cover;
  for (const size_t triangle : alongX) {
    const auto& [low, high] = boxes[triangle];
    cover.clear();
    for (auto other = std::ranges::lower_bound(alongX, low.x - widest, {},
                                               [&](size_t one) { return boxes[one].first.x; });
         other != alongX.end() && boxes[*other].first.x <= high.x; ++other) {
      const auto& [otherLow, otherHigh] = boxes[*other];
      if (*other != triangle && !covered[*other] && glm::all(glm::lessThanEqual(low, otherHigh)) &&
          glm::all(glm::lessThanEqual(otherLow, high)))
        cover.push_back(&flat[*other]);
    }
    // Its middle and a point just inside each corner are tried first, which rules out most quickly.
    const Polygon& corners = flat[triangle];
    const Vec2 middle = (corners[0] + corners[1] + corners[2]) / 3.f;
    const std::array<Vec2, 4> probes{middle, glm::mix(corners[0], middle, 0.01f),
                                     glm::mix(corners[1], middle, 0.01f),
                                     glm::mix(corners[2], middle, 0.01f)};
    const auto reached = [&](Vec2 point) {
      return std::ranges::any_of(cover, [&](const Polygon* by) { return Contains(*by, point); });
    };
    covered[triangle] = std::ranges::all_of(probes, reached) && IsCovered(corners, cover, Sliver);
  }

  std::vector<Mesh::Index> kept;
  for (size_t triangle = 0; triangle < count; ++triangle)
    if (!covered[triangle])
      kept.insert(kept.end(), triangles.begin() + 3 * triangle, triangles.begin() + 3 * triangle + 3);
  return kept;
}

}  // namespace Engine
