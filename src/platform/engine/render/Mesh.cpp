/*
 * Builds coloured triangle meshes and derives painted, merged and faceted forms of them. Vertices
 * go in first and widen the bounds; triangles then refer to them by index and take their winding
 * from the vertex normals. Painting reads the bounds, so it follows the geometry, and convex
 * pieces are ranges of vertex numbers that hold only while the numbering does.
 */
#include "platform/engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Engine {
namespace {

/// Its length is twice the triangle's area.
Vec3 FaceNormal(const Mesh::Vertex& a, const Mesh::Vertex& b, const Mesh::Vertex& c) {
  return glm::cross(b.position - a.position, c.position - a.position);
}

std::uint8_t BlendToByte(float from, float to, float share) {
  // Clamping first keeps the result within a byte; a blend of 0.5 gives 127.5, which rounds to
  // 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(std::lerp(from, to, share), 0.f, 1.f) * 255));
}

}  // namespace

Mesh::Index Mesh::AddVertex(Vec3 position, Vec3 normal) {
  m_Vertices.push_back({position, normal, {255, 255, 255, 255}});
  m_Bounds.Include(position);
  return static_cast<Index>(m_Vertices.size() - 1);
}

void Mesh::AddTriangle(Index a, Index b, Index c) {
  constexpr float NoArea = 1e-7f;
  const Vec3 face = FaceNormal(m_Vertices[a], m_Vertices[b], m_Vertices[c]);
  if (glm::length(face) < NoArea) return;
  // Swapping two corners reverses the cross product, so the face agrees with the sum of its
  // normals.
  if (glm::dot(face, m_Vertices[a].normal + m_Vertices[b].normal + m_Vertices[c].normal) < 0) std::swap(b, c);
  m_Indices.insert(m_Indices.end(), {a, b, c});
}

void Mesh::AddQuad(Index a, Index b, Index c, Index d) {
  AddTriangle(a, b, c);
  AddTriangle(a, c, d);
}

void Mesh::Append(const Mesh& other, const Mat4& transform) {
  const glm::mat3 linear(transform);
  // A transform that flattens space has no inverse to turn normals with, so nothing is added.
  if (glm::determinant(linear) == 0) return;

  // The inverse transpose keeps normals perpendicular under uneven scaling: doubling x turns (1,
  // 1, 0) towards (0.5, 1, 0).
  const glm::mat3 turnNormal = glm::transpose(glm::inverse(linear));
  // Taken before any vertex is added: with 10 vertices here, the other mesh's index 3 becomes 13.
  const auto first = static_cast<Index>(m_Vertices.size());
  for (const Vertex& vertex : other.m_Vertices) {
    AddVertex(Vec3(transform * Vec4(vertex.position, 1)), glm::normalize(turnNormal * vertex.normal));
    m_Vertices.back().color = vertex.color;
  }
  for (size_t i = 0; i < other.m_Indices.size(); i += 3)
    AddTriangle(first + other.m_Indices[i], first + other.m_Indices[i + 1], first + other.m_Indices[i + 2]);
  // An affine copy of a convex solid is convex.
  for (const Piece& piece : other.m_ConvexPieces)
    m_ConvexPieces.push_back({first + piece.first, piece.count});
  m_Translucent |= other.m_Translucent;
}

void Mesh::MarkConvex() {
  // Covers the vertices present now; ones added later fall outside the piece.
  m_ConvexPieces = {{0, static_cast<Index>(m_Vertices.size())}};
}

void Mesh::Paint(Color bottom, Color top) {
  const float height = m_Bounds.max.y - m_Bounds.min.y;
  for (Vertex& vertex : m_Vertices) {
    // With heights from 2 to 6, a vertex at 3 gets a share of 0.25; a flat mesh takes the top
    // colour throughout.
    const float share = height > 0 ? (vertex.position.y - m_Bounds.min.y) / height : 1;
    vertex.color = {BlendToByte(bottom.r, top.r, share), BlendToByte(bottom.g, top.g, share),
                    BlendToByte(bottom.b, top.b, share), BlendToByte(bottom.a, top.a, share)};
  }
  m_Translucent = bottom.a < 1 || top.a < 1;
}

Mesh Mesh::Faceted() const {
  // The copy brings the bounds, the translucency and an index list of the right length, since each
  // index gets a vertex of its own.
  Mesh faceted = *this;
  faceted.m_Vertices.clear();
  for (size_t i = 0; i < m_Indices.size(); i += 3) {
    std::array corners{m_Vertices[m_Indices[i]], m_Vertices[m_Indices[i + 1]], m_Vertices[m_Indices[i + 2]]};
    const Vec3 normal = glm::normalize(FaceNormal(corners[0], corners[1], corners[2]));
    for (const Vertex& corner : corners)
      faceted.m_Vertices.push_back({corner.position, normal, corner.color});
  }
  std::iota(faceted.m_Indices.begin(), faceted.m_Indices.end(), Index{0});
  // Renumbering invalidates the old ranges, so only a single piece that spans every vertex can be
  // stated again.
  const bool wholeConvex = m_ConvexPieces.size() == 1 && m_ConvexPieces[0].count == m_Vertices.size();
  faceted.m_ConvexPieces.clear();
  if (wholeConvex) faceted.MarkConvex();
  return faceted;
}

}  // namespace Engine
