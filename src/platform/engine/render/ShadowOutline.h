#pragma once

#include "platform/engine/render/Mesh.h"

#include <span>
#include <vector>

namespace Engine {

/// The triangles that cast the shadow of a mesh placed by `world` when the shadow pass presses every corner
/// onto the floor along `sunTravel`, given as corners of the mesh. The shadow of a convex piece that lies
/// wholly above the floor is the outline of its pressed corners, so such a piece gives a fan of the corners
/// on that outline, facing up once pressed; everything else gives its triangles that face the sun, and those
/// that reach below the floor, where the pass lays them otherwise.
std::vector<Mesh::Index> ShadowTriangles(const Mesh& mesh, const Mat4& world, Vec3 sunTravel, float floor);

/// The given triangles of a mesh placed by `world`, or all of them if none are given, less those that turn
/// their backs on a view along `look`: these are the ones that culling would leave out of a parallel view,
/// so a view that keeps its direction can be spared them. A triangle's front is the side from which its
/// corners turn clockwise.
std::vector<Mesh::Index> FacingTriangles(const Mesh& mesh, std::span<const Mesh::Index> triangles,
                                         const Mat4& world, Vec3 look);

/// The given triangles of a mesh placed by `world`, or all of them, that the shadow pass needs: those that
/// face the sun, and those that reach below the floor.
std::vector<Mesh::Index> CastingTriangles(const Mesh& mesh, std::span<const Mesh::Index> triangles,
                                          const Mat4& world, Vec3 sunTravel, float floor);

/// Where the shadow pass's vertex shader lays a corner in the world with the given normal: pressed onto the
/// floor along the sun if it stands above it; below it, the foot of a wall stays where it stands, and what
/// lies flat sinks out of sight under the ground, so that it casts nothing.
Vec3 Pressed(Vec3 world, Vec3 normal, Vec3 sunTravel, float floor);

/// The given triangles of a mesh placed by `world`, less those that the shadow pass lays on the floor
/// wholly under others of them: each step of the pass darkens a spot once however many triangles cover it,
/// so those would only add work. Leaves out only what the others cover but for slivers far thinner than a
/// pixel.
std::vector<Mesh::Index> UncoveredTriangles(const Mesh& mesh, std::span<const Mesh::Index> triangles,
                                            const Mat4& world, Vec3 sunTravel, float floor);

}  // namespace Engine
