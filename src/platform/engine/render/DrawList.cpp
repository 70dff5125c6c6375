/*
 * Flattens quad meshes into world-space items and groups them into batches, each a range of the
 * item list. Items keep the order in which they were added, which is the painting order.
 */
#include "platform/engine/render/DrawList.h"

#include <algorithm>

#include "platform/engine/render/RenderTexture.h"

namespace Engine {
namespace {

bool IsOutside(const std::array<Vec3, 4>& corners, const Rect& clip) {
  const Vec2 min = glm::min(glm::min(corners[0], corners[1]), glm::min(corners[2], corners[3]));
  const Vec2 max = glm::max(glm::max(corners[0], corners[1]), glm::max(corners[2], corners[3]));
  return max.x <= clip.min.x || max.y <= clip.min.y || min.x >= clip.max.x || min.y >= clip.max.y;
}

}  // namespace

void DrawList::Clear() {
  m_Items.clear();
  m_Batches.clear();
}

void DrawList::Add(const QuadMesh& mesh, const Mat4& toWorld, Color tint, const DrawState& state) {
  const float scale = mesh.magnification * std::max(glm::length(toWorld[0]), glm::length(toWorld[1]));
  // Written as a negation so that a NaN scale is refused too.
  if (!(scale > 0)) return;

  const auto add = [&](const Quad& quad, const Picture* picture, Color color) {
    // A transparent quad still counts when it writes the stencil.
    if (quad.IsDegenerate() || (color.a <= 0 && !state.stencil.writes)) return;
    Item item{{}, {}, picture, color, scale};
    for (std::size_t i = 0; i < quad.corners.size(); ++i) {
      item.positions[i] = toWorld * Vec4(quad.corners[i].position, 0, 1);
      item.uvs[i] = quad.corners[i].uv;
    }
    if (!state.clip || !IsOutside(item.positions, *state.clip)) Append(item, state);
  };

  const Color fade{.a = tint.a};
  // All outlines go in before the first face, so none covers a neighbouring letter of the same
  // mesh.
  for (const Quad& quad : mesh.quads) {
    // An outline fades faster than its letter, or it would show through and turn the letter grey.
    const float alpha = tint.a * quad.tint.a;
    if (quad.outline) add(quad, quad.outline, mesh.outlineColor * Color{.a = alpha * alpha});
  }
  for (const Quad& quad : mesh.quads) add(quad, quad.face, quad.tint * (quad.keepsHue ? fade : tint));
}

void DrawList::Append(const Item& item, const DrawState& state) {
  // Compares with the last batch only: states A, B, A make three batches, since merging the two
  // A's would change the painting order.
  if (m_Batches.empty() || m_Batches.back().state != state) {
    m_Batches.push_back({state, static_cast<int>(m_Items.size()), 0});
    if (state.texture) state.texture->MarkShown();
  }
  m_Items.push_back(item);
  ++m_Batches.back().count;
}

}  // namespace Engine
