#pragma once

#include <array>
#include <vector>

#include "platform/engine/assets/Picture.h"
#include "platform/engine/scene/Math.h"

namespace Engine {

struct QuadCorner {
  /// From the pivot of the object that shows the quad.
  Vec2 position{0};
  /// The place in the picture, from (0, 0) at its bottom left to (1, 1).
  Vec2 uv{0};
};

/// The one shape that widgets and texts are made of.
struct Quad {
  /// An upright rectangle that shows the given part of its picture.
  static Quad Between(Vec2 min, Vec2 max, Vec2 minUv = Vec2(0), Vec2 maxUv = Vec2(1)) {
    return {.corners = {{{{min.x, max.y}, {minUv.x, maxUv.y}},
                         {max, maxUv},
                         {{max.x, min.y}, {maxUv.x, minUv.y}},
                         {min, minUv}}}};
  }

  /// True for a quad that only holds a place, such as that of a markup character.
  bool IsDegenerate() const { return corners[0].position == corners[1].position; }

  /// Top left, top right, bottom right, bottom left.
  std::array<QuadCorner, 4> corners{};
  /// Null for plain colour.
  const Picture* face = nullptr;
  /// Drawn in the mesh's outline colour, under all of the mesh's faces.
  const Picture* outline = nullptr;
  Color tint{1, 1, 1, 1};
  /// Takes only the alpha from the colour of the widget, as a colour run in a text does.
  bool keepsHue = false;
};

/// What one widget or text shows.
struct QuadMesh {
  std::vector<Quad> quads;
  /// How much larger than their natural size the pictures are shown; decides how finely they are drawn.
  float magnification = 1;
  Color outlineColor{0, 0, 0, 1};
};

}  // namespace Engine
