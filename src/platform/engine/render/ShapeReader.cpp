/*
 * Builds one mesh from a tree of shape elements. ReadGroup works out each child's look from the
 * inherited one, has ReadPart build it, then appends its placed copies. ReadPart goes back to
 * ReadGroup for a nested group, and otherwise reads and paints a single solid. The look is passed
 * by value, so what one child sets reaches its own descendants but not its siblings.
 */
#include "platform/engine/render/ShapeReader.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/render/Shapes.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

constexpr float LongestLength = 10'000;
constexpr size_t MostVertices = 1'000'000;

/// What a group hands down to the shapes in it.
struct Look {
  Color top;
  Color bottom;
  bool faceted = false;
};

template <class T>
T ReadWithin(Fields& fields, std::string_view name, T value, T least, T most) {
  // Only a value that the template gives is checked, so a default may lie outside the range. The
  // rings rely on this: their default of 0 is below the least that may be written, and tells the
  // shape to choose for itself.
  if (fields.Field(name, value) && (value < least || value > most))
    fields.Fail(fmt::format("'{}' must be from {} to {}", name, least, most));
  return value;
}

float ReadLength(Fields& fields, std::string_view name, float usual) {
  return ReadWithin(fields, name, usual, 0.f, LongestLength);
}

Shapes::Sweep ReadSweep(Fields& fields) {
  const Shapes::Sweep usual;
  return {ReadWithin(fields, "sides", usual.sides, 3, 128),
          ReadWithin(fields, "arc", usual.degrees, 1.f, 360.f)};
}

Polygon ReadPolygon(Fields& fields) {
  Polygon polygon;
  fields.Required("points", polygon);
  if (polygon.size() < 3) fields.Fail("'points' needs three points or more");
  for (int rounds = ReadWithin(fields, "smooth", 0, 0, 4); rounds > 0; --rounds)
    polygon = CornersCut(polygon);
  return polygon;
}

/// Whether a solid turned about its axis is convex: the turn is whole or at most half of one, and the turned
/// profile is convex and reaches the axis at its lowest and at its highest, so that it leaves no hole.
bool TurnsConvex(const Polygon& profile, Shapes::Sweep sweep) {
  constexpr float OnAxis = 1e-4f;
  // A turn of 270 degrees, say, leaves a notch a quarter wide with its inner edge on the axis,
  // which no convex solid has.
  if (sweep.degrees < 360 && sweep.degrees > 180) return false;
  const Polygon tidy = Tidied(profile);
  if (tidy.size() < 3 || !IsConvex(tidy)) return false;
  const auto [lowest, highest] = std::ranges::minmax(tidy, {}, [](Vec2 point) { return point.y; });
  const auto reaches = [&](float y) {
    // The heights can be compared exactly because they come from these same points. All points at
    // that height are tried, since on a flat end such as (0, 0) to (1, 0) just one of them touches
    // the axis.
    return std::ranges::any_of(tidy, [&](Vec2 p) { return p.y == y && std::abs(p.x) < OnAxis; });
  };
  return reaches(lowest.y) && reaches(highest.y);
}

/// The solid, marked convex where it is.
Mesh ReadSolid(Fields& fields) {
  const std::string& kind = fields.Node().kind;
  const auto radius = [&] { return ReadLength(fields, "radius", 0.5f); };
  const auto height = [&] { return ReadLength(fields, "height", 1); };
  const auto round = [&] { return ReadLength(fields, "round", 0); };
  const auto rings = [&](int least) { return ReadWithin(fields, "rings", 0, least, 64); };
  const auto caps = [&] {
    bool value = true;
    fields.Field("caps", value);
    return value;
  };
  const auto convex = [](Mesh mesh, bool isConvex) {
    if (isConvex) mesh.MarkConvex();
    return mesh;
  };
  const auto wholeOrHalf = [](Shapes::Sweep sweep) { return sweep.degrees >= 360 || sweep.degrees <= 180; };

  if (kind == "Box") {
    Vec3 size(1);
    fields.Field("size", size);
    // A negative size is taken as its absolute value, as the half sizes serve as clamping limits
    // in Box and must not be negative.
    return convex(Shapes::Box(glm::abs(size), round()), true);
  }
  if (kind == "Cylinder" || kind == "Cone") {
    const float bottom = radius();
    // A cone is a cylinder whose top radius is 0, and doesn't read 'top'. A cylinder without 'top'
    // takes its bottom radius and so has straight sides.
    const float top = kind == "Cone" ? 0 : ReadLength(fields, "top", bottom);
    const float length = height(), rounding = round();
    const Shapes::Sweep sweep = ReadSweep(fields);
    const bool closed = caps();
    // Without caps there is only an open wall, which isn't marked convex whatever its turn.
    return convex(Shapes::Cylinder(bottom, top, length, rounding, sweep, closed),
                  closed && wholeOrHalf(sweep));
  }
  if (kind == "Sphere") {
    const Shapes::Sweep sweep = ReadSweep(fields);
    return convex(Shapes::Sphere(radius(), sweep, rings(2)), wholeOrHalf(sweep));
  }
  // The ring curves inwards round its middle, so it is returned without the convex mark.
  if (kind == "Torus")
    return Shapes::Torus(radius(), ReadLength(fields, "tube", 0.2f), ReadSweep(fields), rings(3));
  if (kind == "Lathe") {
    Polygon profile = ReadPolygon(fields);
    const Shapes::Sweep sweep = ReadSweep(fields);
    // Convexity has to be settled here, before the profile is moved into Lathe.
    const bool closed = caps(), isConvex = closed && TurnsConvex(profile, sweep);
    return convex(Shapes::Lathe(std::move(profile), sweep, closed), isConvex);
  }
  if (kind == "Extrusion") {
    Polygon outline = Tidied(ReadPolygon(fields));
    const bool isConvex = IsConvex(outline);
    const float length = height(), edge = round();
    Polygon hidden;
    fields.Field("hidden", hidden);
    if (!hidden.empty()) {
      hidden = Tidied(std::move(hidden));
      // The flat is what the rounding leaves of the top. Extrusion also limits its rounding to the
      // height, so both must use the same limit for this test to match the face that is built.
      const Polygon flat = Inset(outline, std::min(edge, length));
      const auto inside = [&](const Polygon& polygon, const Polygon& within) {
        return std::ranges::all_of(polygon, [&](Vec2 point) { return Contains(within, point); });
      };
      // Having all corners of the hole inside isn't enough for an outline with a notch: the
      // notch's corner could still poke into the hole, which the second test catches.
      if (hidden.size() < 3 || !inside(hidden, flat) ||
          std::ranges::any_of(flat, [&](Vec2 point) { return Contains(hidden, point); }))
        fields.Fail("'hidden' must be an outline within the flat of the top");
    }
    return convex(Shapes::Extrusion(std::move(outline), length, edge, hidden), isConvex && hidden.empty());
  }
  // Nothing is returned after this, so Fail must not come back.
  fields.Fail(fmt::format("unknown shape '{}'", kind));
}

Mat4 ReadMove(Fields& fields, std::string_view offsetName, std::string_view anglesName) {
  Vec3 offset(0), angles(0);
  fields.Field(offsetName, offset);
  fields.Field(anglesName, angles);
  // The rotation applies first and the offset after it, so the angles don't swing the offset.
  return glm::translate(Mat4(1), offset) * glm::mat4_cast(Euler(angles));
}

Look ReadLook(Fields& fields, Look look) {
  // A shape's own 'color' replaces both inherited ends, and 'bottomColor' must be read after it to
  // set the lower end apart.
  if (fields.Field("color", look.top)) look.bottom = look.top;
  fields.Field("bottomColor", look.bottom);
  fields.Field("faceted", look.faceted);
  return look;
}

Mesh ReadGroup(Fields& group, const Look& inherited);

Mesh ReadPart(Fields& fields, const Look& look) {
  if (fields.Node().kind == "Group") return ReadGroup(fields, look);
  Mesh solid = ReadSolid(fields);
  // Lathe and Extrusion give an empty mesh when too few corners are left, which is reported here.
  // An empty group isn't an error.
  if (solid.TriangleCount() == 0) fields.Fail("the shape has no surface");
  solid.Paint(look.bottom, look.top);
  return look.faceted ? solid.Faceted() : solid;
}

Mesh ReadGroup(Fields& group, const Look& inherited) {
  Mesh merged;
  group.Each([&](Fields& fields) {
    // The part is built once however often it repeats, and a nested group is placed as a whole.
    const Mesh part = ReadPart(fields, ReadLook(fields, inherited));
    Vec3 scale(1);
    fields.Field("scale", scale);
    Mat4 placement = glm::scale(ReadMove(fields, "at", "rotate"), scale);
    const Mat4 step = ReadMove(fields, "step", "turn");
    for (int copies = ReadWithin(fields, "repeat", 1, 1, 1000); copies > 0; --copies) {
      merged.Append(part, placement);
      // With the step on the left, it acts in the group's space and isn't scaled by the part. At
      // (1, 0, 0) with a step of (2, 0, 0), three copies stand at x = 1, 3 and 5; a 'turn' swings
      // the copies about the group's origin, not about their own.
      placement = step * placement;
      // Checking after each copy stops a large repeat early, at most one part over the limit.
      if (merged.Vertices().size() > MostVertices) fields.Fail("the model is too large");
    }
  });
  return merged;
}

}  // namespace

Mesh ReadShapes(Fields& parent) {
  return ReadGroup(parent, {});
}

}  // namespace Engine
