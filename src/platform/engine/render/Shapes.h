#pragma once

#include "platform/engine/render/Mesh.h"
#include "platform/engine/render/Polygon.h"

/// The white solids that models are made of. Each is centred on the origin with its axis along y;
/// `round` is the radius of its edges.
namespace Engine::Shapes {

/// How far a figure is turned about the y axis, from +z towards +x, and in how many steps.
struct Sweep {
  int sides = 16;
  float degrees = 360;
};

Mesh Box(Vec3 size, float round);
/// Without `caps` it is an open tube: no discs at its ends, nor flat sides to a part of a turn.
Mesh Cylinder(float bottomRadius, float topRadius, float height, float round, Sweep sweep, bool caps = true);
/// `rings` is the number of steps from pole to pole (round the tube, for a torus); 0 takes half the sides, at
/// least 4 (8 round a tube). A small part needs few: two rings make a double cone.
Mesh Sphere(float radius, Sweep sweep, int rings = 0);
Mesh Torus(float radius, float tubeRadius, Sweep sweep, int rings = 0);

/// Turns a closed profile of (radius, y) points; a part of a turn gets flat ends. Without `caps` the profile
/// is open, its last point not joined back to its first, and a part of a turn has no flat ends: a surface
/// hidden inside another costs nothing.
Mesh Lathe(Polygon profile, Sweep sweep, bool caps = true);

/// Raises an outline of (x, z) points; only the top edge is rounded. The top is left open over `hidden`, a
/// tidy outline within the flat of the top, where what is laid over the shape always covers it.
Mesh Extrusion(Polygon outline, float height, float round, const Polygon& hidden = {});

}  // namespace Engine::Shapes
