/*
 * Works out the quads of an image as plain geometry, with no state kept between calls. NineSlice
 * lays out a bordered picture, Crop can then trim its quads, and Sweep builds a circular fill by
 * itself. Positions and picture coordinates both grow to the right and upward.
 */
#include "platform/engine/widgets/ImageShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace Engine {

std::vector<Quad> NineSlice(const Rect& box, Vec2 spriteSize, const SpriteBorder& border) {
  const Vec2 room = box.Size() / glm::max(border.leftBottom + border.rightTop, 0.001f);
  // One factor serves both axes, so corners keep their shape. Borders of 30 and 30 in a box 40
  // wide shrink to 20 each; the middle column is then empty and gets skipped below.
  const float shrink = std::min({room.x, room.y, 1.0f});
  const std::array at{box.min, box.min + border.leftBottom * shrink, box.max - border.rightTop * shrink,
                      box.max};
  const std::array uv{Vec2(0), border.leftBottom / spriteSize, 1.0f - border.rightTop / spriteSize, Vec2(1)};

  std::vector<Quad> quads;
  for (std::size_t y = 0; y < 3; ++y) {
    for (std::size_t x = 0; x < 3; ++x) {
      if (at[x].x >= at[x + 1].x || at[y].y >= at[y + 1].y) continue;
      quads.push_back(Quad::Between({at[x].x, at[y].y}, {at[x + 1].x, at[y + 1].y}, {uv[x].x, uv[y].y},
                                    {uv[x + 1].x, uv[y + 1].y}));
    }
  }
  return quads;
}

void Crop(std::vector<Quad>& quads, const Rect& kept) {
  // Goes first, since a quad that still overlaps the kept area has some width and height, and the
  // division below needs both.
  std::erase_if(quads, [&](const Quad& quad) {
    return glm::any(glm::greaterThanEqual(glm::max(quad.corners[3].position, kept.min),
                                          glm::min(quad.corners[1].position, kept.max)));
  });
  for (Quad& quad : quads) {
    // Copies, because the loop overwrites the very corners it measures from. Corner 3 must be the
    // lower left and corner 1 the upper right.
    const QuadCorner low = quad.corners[3];
    const QuadCorner high = quad.corners[1];
    for (QuadCorner& corner : quad.corners) {
      corner.position = glm::clamp(corner.position, kept.min, kept.max);
      corner.uv =
          glm::mix(low.uv, high.uv, (corner.position - low.position) / (high.position - low.position));
    }
  }
}

std::vector<Quad> Sweep(const Rect& box, float turns, bool clockwise) {
  const auto cornerAt = [&](Vec2 uv) { return QuadCorner{box.min + uv * box.Size(), uv}; };
  const auto rimAt = [&](float turn) {
    const float angle = std::min(turn, turns) * 2 * std::numbers::pi_v<float>;
    const Vec2 hand(clockwise ? std::sin(angle) : -std::sin(angle), std::cos(angle));
    // Dividing by the longer component pushes the hand out to the edge of the box, so an eighth of
    // a turn ends exactly in a corner.
    return cornerAt(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
  };

  std::vector<Quad> quads;
  for (const float start : {0.0f, 0.25f, 0.5f, 0.75f}) {
    if (start >= turns) break;
    // One quad for each quarter begun. At 0.3 turns the second starts at 0.25 and its other two
    // rim points both stop at 0.3, which makes it a triangle.
    quads.push_back(
        {.corners = {cornerAt(Vec2(0.5f)), rimAt(start), rimAt(start + 0.125f), rimAt(start + 0.25f)}});
  }
  return quads;
}

}  // namespace Engine
