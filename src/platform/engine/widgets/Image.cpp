/*
 * Builds an image's mesh in one of two ways: the four straight fills cut a nine-sliced picture
 * down to a rectangle, while the two circular ones sweep the whole picture round its centre and
 * ignore the border. Declare and the setters only store the settings, and BuildMesh reads them
 * when a mesh is next needed. Without a sprite the quads have no face.
 */
#include "platform/engine/widgets/Image.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/widgets/ImageShapes.h"

namespace Engine {
namespace {

using enum Image::Fill;

Rect FilledPart(Rect box, Image::Fill fill, float amount) {
  // At amount 0.25 a box 200 wide has 150 empty, so Rightward keeps the 50 at its left edge.
  const Vec2 empty = box.Size() * (1 - amount);
  if (fill == Rightward) box.max.x -= empty.x;
  if (fill == Leftward) box.min.x += empty.x;
  if (fill == Upward) box.max.y -= empty.y;
  if (fill == Downward) box.min.y += empty.y;
  return box;
}

}  // namespace

void Image::Declare(Fields& fields) {
  Graphic::Declare(fields);
  fields.Field("sprite", m_Sprite);
  fields.Choice("fill", m_Fill,
                {{"rightward", Rightward},
                 {"leftward", Leftward},
                 {"upward", Upward},
                 {"downward", Downward},
                 {"clockwise", Clockwise},
                 {"anticlockwise", Anticlockwise}});
  if (float amount = 1; fields.Field("amount", amount)) SetFillAmount(amount);
  // Comes after the sprite field, because SetNativeSize reads the sprite and does nothing without
  // one.
  if (bool native = false; fields.Field("nativeSize", native) && native) SetNativeSize();
}

void Image::SetNativeSize() {
  if (m_Sprite) Object().SetSize(m_Sprite->Size());
}

Vec2 Image::PreferredSize(float width) const {
  return m_Sprite ? m_Sprite->Size() : Graphic::PreferredSize(width);
}

void Image::BuildMesh(const Rect& box, QuadMesh& mesh) {
  if (box.Size().x <= 0 || box.Size().y <= 0) return;
  const Vec2 natural = m_Sprite ? m_Sprite->Size() : box.Size();
  const SpriteBorder border = m_Sprite ? m_Sprite->Border() : SpriteBorder{};
  const bool swept = m_Fill == Clockwise || m_Fill == Anticlockwise;

  if (swept) {
    mesh.quads = Sweep(box, m_FillAmount, m_Fill == Clockwise);
  } else {
    mesh.quads = NineSlice(box, natural, border);
    if (m_FillAmount < 1) Crop(mesh.quads, FilledPart(box, m_Fill, m_FillAmount));
  }
  for (Quad& quad : mesh.quads) quad.face = m_Sprite;

  if (swept || border == SpriteBorder{}) {
    // A 50 by 50 sprite in a box of 100 by 150 gives 3, the larger stretch. Without a sprite the
    // two sizes are equal, which gives 1.
    const Vec2 stretch = box.Size() / natural;
    mesh.magnification = glm::max(stretch.x, stretch.y);
  }
}

}  // namespace Engine
