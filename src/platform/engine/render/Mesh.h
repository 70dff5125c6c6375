#pragma once

#include "platform/engine/render/Bounds.h"

#include <array>
#include <cstdint>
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

  /// Adds a white vertex.
  Index AddVertex(Vec3 position, Vec3 normal);
  /// Takes the corners in any order and faces the way of their normals; a triangle with no area is dropped.
  void AddTriangle(Index a, Index b, Index c);
  /// Takes the corners in order around the edge.
  void AddQuad(Index a, Index b, Index c, Index d);
  /// Merges a transformed copy of another mesh into this one.
  void Append(const Mesh& other, const Mat4& transform);

  /// Colours every vertex, blending from the lowest to the highest.
  void Paint(Color bottom, Color top);
  /// A copy that shows each triangle as a flat facet.
  Mesh Faceted() const;

 private:
  std::vector<Vertex> m_Vertices;
  std::vector<Index> m_Indices;
  Bounds m_Bounds;
  bool m_Translucent = false;
};

}  // namespace Engine
