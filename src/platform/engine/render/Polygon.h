#pragma once

#include "platform/engine/scene/Math.h"

#include <array>
#include <span>
#include <vector>

namespace Engine {

/// The corners of a flat figure whose edges do not cross.
using Polygon = std::vector<Vec2>;

/// The same figure without repeated corners, running counter-clockwise.
Polygon Tidied(Polygon polygon);

/// Whether no corner of a tidy polygon turns inwards.
bool IsConvex(const Polygon& polygon);

/// Cuts off every corner; a few rounds of it make a smooth curve.
Polygon CornersCut(const Polygon& polygon);

/// Moves every edge of a tidy polygon inwards.
Polygon Inset(const Polygon& polygon, float distance);

/// The outward unit normal of an edge of a tidy polygon.
Vec2 EdgeNormal(Vec2 from, Vec2 to);

/// Covers a tidy polygon with triangles, given as indices of its corners.
std::vector<std::array<unsigned, 3>> Triangulate(const Polygon& polygon);

/// Covers a tidy polygon less a tidy hole that lies wholly inside it; the indices count the polygon's corners
/// and then the hole's.
std::vector<std::array<unsigned, 3>> Triangulate(const Polygon& polygon, const Polygon& hole);

/// Whether a point lies inside a polygon.
bool Contains(const Polygon& polygon, Vec2 point);

/// Whether a convex polygon lies wholly within the union of convex polygons that run counter-clockwise,
/// leaving out only slivers narrower than `sliver`, such as rounding leaves along edges that lie on each
/// other.
bool IsCovered(const Polygon& convex, std::span<const Polygon* const> cover, float sliver);

}  // namespace Engine
