#include "platform/engine/render/ShadowOutline.h"

#include <algorithm>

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

}  // namespace Engine
