#pragma once

#include "platform/engine/render/Polygon.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace Engine {

/// The plane across a parallel view along a direction, and the depth along it.
class ViewPlane {
 public:
  explicit ViewPlane(Vec3 look);

  /// Where a point of the world lies in the plane.
  Vec2 Across(Vec3 point) const { return {glm::dot(point, m_Right), glm::dot(point, m_Up)}; }
  float Depth(Vec3 point) const { return glm::dot(point, m_Forward); }

 private:
  Vec3 m_Forward;
  Vec3 m_Right;
  Vec3 m_Up;
};

/// Triangles in the world as a parallel view along one direction sees them, to find those that the others
/// hide wholly: every point of such a triangle lies behind another one, by more than the depth buffer can
/// confuse, so a view along that direction can leave it out and show the same picture, wherever it is moved
/// and however near it comes. The frontmost triangle at a point is never hidden there, so a triangle found
/// hidden still counts as hiding what lies behind it.
class ViewCover {
 public:
  using Triangle = std::array<Vec3, 3>;

  ViewCover(std::span<const Triangle> triangles, Vec3 look);

  /// Whether the given one of the triangles is hidden wholly by the others.
  bool Hidden(size_t triangle) const;

 private:
  /// A triangle across the view: its corners counter-clockwise there, its depth along the view as a plane
  /// over them, and the box around them. Seen edge on, it has no corners.
  struct Seen {
    Polygon corners;
    Vec3 depth;
    Vec2 low;
    Vec2 high;
    /// The nearest and the farthest of its corners along the view.
    float nearest;
    float farthest;

    float DepthAt(Vec2 point) const { return depth.x * point.x + depth.y * point.y + depth.z; }
  };

  /// The cells of a grid across the view that a box covers.
  std::pair<glm::ivec2, glm::ivec2> Cells(Vec2 low, Vec2 high) const;

  std::vector<Seen> m_Seen;
  /// The triangles that are not edge on, in each cell of a grid across the view that their boxes cover.
  Vec2 m_Origin{0};
  float m_CellSize = 1;
  glm::ivec2 m_CellCount{0};
  std::vector<std::vector<size_t>> m_Cells;
  /// Those that cover many cells, which are kept apart from the grid.
  std::vector<size_t> m_Large;
  /// For each triangle, the last one whose neighbours it was found among, so that it is found once.
  mutable std::vector<size_t> m_FoundFor;
};

}  // namespace Engine
