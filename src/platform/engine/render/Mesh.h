#pragma once

#include "platform/engine/render/Bounds.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace Engine {

/// Vertex-coloured triangles that run clockwise when seen from outside.
class Mesh {
 public:
  using Index = std::uint32_t;

  struct Vertex {
    Vec3 position;
    Vec3 normal;
    std::array<std::uint8_t, 4> color;
  };

  const std::vector<Vertex>& Vertices() const { return m_Vertices; }
  const std::vector<Index>& Indices() const { return m_Indices; }
  int TriangleCount() const { return static_cast<int>(m_Indices.size() / 3); }
  const Bounds& LocalBounds() const { return m_Bounds; }
  bool IsTranslucent() const { return m_Translucent; }

  /// A run of vertices that makes one convex solid: its triangles use no other vertices, and no other
  /// triangles use them.
  struct Piece {
    Index first;
    Index count;
  };
  /// The convex solids that the mesh is known to be made of; the rest of it may be of any form.
  std::span<const Piece> ConvexPieces() const { return m_ConvexPieces; }
  /// States that the whole mesh is one convex solid.
  void MarkConvex();

  /// Adds a white vertex.
  Index AddVertex(Vec3 position, Vec3 normal);
  /// Takes the corners in any order and faces the way of their normals; a triangle with no area is dropped.
  void AddTriangle(Index a, Index b, Index c);
  /// Takes the corners in order around the edge.
  void AddQuad(Index a, Index b, Index c, Index d);
  /// Merges a transformed copy of another mesh into this one, with its convex pieces.
  void Append(const Mesh& other, const Mat4& transform);

  /// Colours every vertex, blending from the lowest to the highest.
  void Paint(Color bottom, Color top);
  /// A copy that shows each triangle as a flat facet.
  Mesh Faceted() const;

 private:
  std::vector<Vertex> m_Vertices;
  std::vector<Index> m_Indices;
  Bounds m_Bounds;
  std::vector<Piece> m_ConvexPieces;
  bool m_Translucent = false;
};

}  // namespace Engine
