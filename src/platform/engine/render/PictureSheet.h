#pragma once

#include <unordered_map>

#include "platform/engine/assets/Picture.h"
#include "platform/engine/render/Gl.h"
#include "platform/engine/render/ShelfPacker.h"

namespace Engine {

/// The one texture that holds every sprite and glyph in use, each drawn as finely as it is shown.
/// Private to the drawing code.
class PictureSheet {
 public:
  /// Where a picture's corners lie, in texture coordinates.
  struct Region {
    Vec2 bottomLeft;
    Vec2 topRight;
  };

  PictureSheet();

  GLuint Texture() const { return m_Texture; }

  /// Rasterises the picture if the sheet lacks it at that scale; a null picture is plain white.
  /// Gives nothing when the sheet is full.
  std::optional<Region> Find(const Picture* picture, float pixelsPerUnit);

  /// Forgets every picture, and grows if it still can.
  void MakeRoom();

 private:
  void Reset(int side);
  std::optional<Region> Store(const Bitmap& bitmap);

  Gl::Texture m_Texture;
  ShelfPacker m_Packer{0};
  Region m_White{};
  std::unordered_map<std::uint64_t, Region> m_Regions;
};

}  // namespace Engine
