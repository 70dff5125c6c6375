/*
 * Builds solids as sheets of quads closed by flat faces. Cylinder, Sphere and Torus only draw a
 * profile, with x as the distance from the axis and y as the height, and Lathe turns it about the
 * y axis. Box and Extrusion lay their own sheets. Lathe and Extrusion take their shading from Rim,
 * which decides where an edge looks sharp and repeats the corner there.
 */
#include "platform/engine/render/Shapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine::Shapes {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr Vec3 Upwards(0, 1, 0);

struct RimPoint {
  // An index and not a position, so that one rim can serve several outlines with matching corners,
  // as in Extrusion.
  size_t corner;
  Vec2 normal;
};

/// Along the polygon; a closed one goes back to its first corner, an open one ends at its last. A gentle
/// corner is shaded smoothly; a sharp one appears twice, with the normal of each of its edges.
std::vector<RimPoint> Rim(const Polygon& polygon, bool closed) {
  // This is the cosine of about 55 degrees: the 45 degree corners of an octagon are smoothed,
  // while the 60 degree ones of a hexagon stay sharp.
  constexpr float SmoothCosine = 0.57f;
  const size_t count = polygon.size();
  std::vector<RimPoint> rim;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = polygon[(i + count - 1) % count], here = polygon[i], after = polygon[(i + 1) % count];
    Vec2 in = EdgeNormal(before, here), out = EdgeNormal(here, after);
    // The end of an open polygon has one real edge. The other normal computed above belongs to a
    // closing edge that isn't there, so it is replaced.
    if (!closed && i == 0) in = out;
    if (!closed && i + 1 == count) out = in;
    // The longer edge weighs more, which keeps a face flat beside its rounded edge.
    const Vec2 blend = in * glm::distance(before, here) + out * glm::distance(here, after);
    if (glm::dot(in, out) > SmoothCosine)
      rim.push_back({i, glm::normalize(blend)});
    else
      rim.insert(rim.end(), {{i, in}, {i, out}});
  }
  // If the first corner is sharp, the front entry holds the normal of the edge coming in from the
  // last corner, which is the very edge that this entry ends.
  if (closed) rim.push_back(rim.front());
  return rim;
}

/// Adds a sheet of quads; `addVertex(row, column)` adds each of its corners to the mesh.
void AddSheet(Mesh& mesh, size_t rows, size_t columns, auto addVertex) {
  const auto width = static_cast<Mesh::Index>(columns);
  for (size_t row = 0; row < rows; ++row)
    for (size_t column = 0; column < columns; ++column) {
      // Each call must add exactly one vertex and return its index, because the neighbours are
      // found by counting back: 1 for the previous column, the width for the previous row.
      const Mesh::Index corner = addVertex(row, column);
      if (row > 0 && column > 0) mesh.AddQuad(corner, corner - 1, corner - width - 1, corner - width);
    }
}

/// Adds a flat face, less a hole in it if one is given; `place(corner)` says where each corner lies in space.
void AddFace(Mesh& mesh, const Polygon& polygon, Vec3 normal, auto place, const Polygon& hole = {}) {
  const auto first = static_cast<Mesh::Index>(mesh.Vertices().size());
  for (const Polygon* corners : {&polygon, &hole})
    for (const Vec2 corner : *corners) mesh.AddVertex(place(corner), normal);
  // The indices count through the polygon's corners and then the hole's, which is the order in
  // which the vertices were added above.
  for (const auto [a, b, c] : Triangulate(polygon, hole)) mesh.AddTriangle(first + a, first + b, first + c);
}

void AddArc(Polygon& polygon, Vec2 center, float radius, float from, float to, int steps) {
  // Both ends are included, so there is one point more than there are steps. With a radius of 0
  // they all fall on the center, which is how an unrounded edge comes out.
  for (int step = 0; step <= steps; ++step) {
    const float angle = std::lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
    polygon.push_back(center + radius * Vec2(std::cos(angle), std::sin(angle)));
  }
}

Vec3 Turned(Vec2 point, float angle) {
  // Angle 0 lies along +z and 90 degrees along +x, so (2, 1) turned by 90 degrees lands at (2, 1,
  // 0).
  return {point.x * std::sin(angle), point.y, point.x * std::cos(angle)};
}

}  // namespace

Mesh Box(Vec3 size, float round) {
  const Vec3 half = size / 2.f;
  // Rounding more than half the shortest side would turn the core inside out and break the clamp
  // below.
  round = std::min({round, half.x, half.y, half.z});
  const Vec3 core = half - round;
  // Each face is a grid whose outer ring bends half way round the edges.
  const auto lines = [&](int axis) {
    return round > 0 ? std::vector{-half[axis], -core[axis], core[axis], half[axis]}
                     : std::vector{-half[axis], half[axis]};
  };

  Mesh mesh;
  for (int axis = 0; axis < 3; ++axis)
    for (const float side : {-1.f, 1.f}) {
      const int u = (axis + 1) % 3, v = (axis + 2) % 3;
      const std::vector<float> rows = lines(u), columns = lines(v);
      AddSheet(mesh, rows.size(), columns.size(), [&](size_t row, size_t column) {
        Vec3 point(0);
        point[u] = rows[row];
        point[v] = columns[column];
        // The offset from the core is 0 on inner grid lines and one rounding on outer ones. For a
        // side of 2 rounded by 0.25, the line at 1 clamps to 0.75 and gives 1; together with the
        // face's own 1 the normal leans 45 degrees, just where the neighbouring face's ring ends
        // too.
        Vec3 anchor = glm::clamp(point, -core, core);
        Vec3 normal = round > 0 ? (point - anchor) / round : Vec3(0);
        anchor[axis] = side * core[axis];
        normal[axis] = side;
        normal = glm::normalize(normal);
        return mesh.AddVertex(anchor + normal * round, normal);
      });
    }
  return mesh;
}

Mesh Cylinder(float bottomRadius, float topRadius, float height, float round, Sweep sweep, bool caps) {
  const float half = height / 2;
  // Each end is limited by its own radius, and by half the height so that the two arcs can't
  // overlap. With a height of 1, a radius of 0.5 and a rounding of 0.8, the arc gets 0.5.
  const float low = std::min({round, bottomRadius, half}), high = std::min({round, topRadius, half});
  Polygon profile;
  // The points on the axis turn the open side line into a closed profile, which makes the flat
  // ends part of the turned sheet.
  if (caps) profile.push_back({0, -half});
  AddArc(profile, {bottomRadius - low, low - half}, low, -Pi / 2, 0, 2);
  AddArc(profile, {topRadius - high, half - high}, high, 0, Pi / 2, 2);
  if (caps) profile.push_back({0, half});
  return Lathe(std::move(profile), sweep, caps);
}

Mesh Sphere(float radius, Sweep sweep, int rings) {
  Polygon profile;
  // The half circle spans half a turn, so it gets half as many steps as there are sides: 32 sides
  // give 16, and 3 sides give the minimum of 4.
  AddArc(profile, {0, 0}, radius, -Pi / 2, Pi / 2, rings > 0 ? rings : std::max(sweep.sides / 2, 4));
  return Lathe(std::move(profile), sweep);
}

Mesh Torus(float radius, float tubeRadius, Sweep sweep, int rings) {
  Polygon profile;
  AddArc(profile, {radius, 0}, tubeRadius, 0, 2 * Pi, rings > 0 ? rings : std::max(sweep.sides / 2, 8));
  return Lathe(std::move(profile), sweep);
}

Mesh Lathe(Polygon profile, Sweep sweep, bool caps) {
  Mesh mesh;
  profile = Tidied(std::move(profile));
  // A closed profile needs an area and an open one just a line. The count is taken after tidying,
  // which may leave fewer corners.
  if (profile.size() < (caps ? 3u : 2u)) return mesh;

  std::vector<RimPoint> rim = Rim(profile, caps);
  // A dome's pole faces straight along the axis, whereas a cone's tip keeps the slope of its side.
  for (RimPoint& point : rim)
    if (std::abs(profile[point.corner].x) < 1e-5f && std::abs(point.normal.y) > 0.9f)
      point.normal = {0, glm::sign(point.normal.y)};

  const float end = glm::radians(sweep.degrees);
  // There is one row more than there are sides, since the sheet joins only successive rows. After
  // a whole turn the last row lies on the first and closes the seam.
  AddSheet(mesh, static_cast<size_t>(sweep.sides) + 1, rim.size(), [&](size_t side, size_t i) {
    const float angle = end * static_cast<float>(side) / static_cast<float>(sweep.sides);
    return mesh.AddVertex(Turned(profile[rim[i].corner], angle), Turned(rim[i].normal, angle));
  });
  if (caps && sweep.degrees < 360) {
    // The start faces backwards, against the turn, and the end forwards. After a 90 degree sweep
    // that is -x for the first face and -z for the second.
    AddFace(mesh, profile, Turned({1, 0}, -Pi / 2), [](Vec2 point) { return Turned(point, 0); });
    AddFace(mesh, profile, Turned({1, 0}, end + Pi / 2), [&](Vec2 point) { return Turned(point, end); });
  }
  return mesh;
}

Mesh Extrusion(Polygon outline, float height, float round, const Polygon& hidden) {
  Mesh mesh;
  outline = Tidied(std::move(outline));
  if (outline.size() < 3) return mesh;

  struct Level {
    Polygon outline;
    float y;
    // How far the normal has tipped from level towards straight up, in radians.
    float tilt;
  };
  const float half = height / 2;
  // Only the top edge is rounded, so the rounding may take up the full height rather than half.
  round = std::min(round, height);
  // With a height of 1 and a rounding of 0.2, the levels lie at -0.5, 0.3, about 0.44 and 0.5, the
  // last two inset by about 0.06 and 0.2.
  std::vector<Level> levels{{outline, -half, 0}, {outline, half - round, 0}};
  if (round > 0)
    for (const float tilt : {Pi / 4, Pi / 2})
      levels.push_back(
          {Inset(outline, round * (1 - std::cos(tilt))), half - round * (1 - std::sin(tilt)), tilt});

  // The rim comes from the full outline and indexes every level, so Inset must keep the number and
  // order of the corners.
  const std::vector<RimPoint> rim = Rim(outline, true);
  AddSheet(mesh, levels.size(), rim.size(), [&](size_t row, size_t i) {
    const Level& level = levels[row];
    const Vec2 point = level.outline[rim[i].corner], outwards = rim[i].normal * std::cos(level.tilt);
    return mesh.AddVertex({point.x, level.y, point.y}, {outwards.x, std::sin(level.tilt), outwards.y});
  });
  AddFace(mesh, outline, -Upwards, [&](Vec2 point) { return Vec3(point.x, -half, point.y); });
  // The last level is the inset one if there is rounding and the full outline if not, so the top
  // always meets the sheet's edge. The hole is cut here alone and not in the bottom.
  AddFace(
      mesh, levels.back().outline, Upwards, [&](Vec2 point) { return Vec3(point.x, half, point.y); }, hidden);
  return mesh;
}

}  // namespace Engine::Shapes
