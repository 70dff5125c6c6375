#pragma once

#include "platform/engine/render/Mesh.h"

#include <vector>

namespace Engine {

/// The triangles that cast the shadow of a mesh placed by `world` when the shadow pass presses every corner
/// onto the floor along `sunTravel`, given as corners of the mesh. The shadow of a convex piece that lies
/// wholly above the floor is the outline of its pressed corners, so such a piece gives a fan of the corners
/// on that outline, facing up once pressed; everything else gives its triangles as they are.
std::vector<Mesh::Index> ShadowTriangles(const Mesh& mesh, const Mat4& world, Vec3 sunTravel, float floor);

}  // namespace Engine
