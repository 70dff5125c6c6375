#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/scene/Math.h"

namespace Engine {

/// Pixels with premultiplied alpha, top row first.
struct Bitmap {
  struct Pixel {
    std::uint8_t red, green, blue, alpha;
  };

  int width = 0;
  int height = 0;
  /// How many pixels the picture covers from the top left; the last row and column may be partly used.
  Vec2 extent{0};
  std::vector<Pixel> pixels;
};

/// A vector drawing, such as a sprite or a glyph, that becomes pixels only when it is first painted.
class Picture {
 public:
  Picture() = default;
  Picture(const Picture&) = delete;
  Picture& operator=(const Picture&) = delete;
  virtual ~Picture() = default;

  /// Never reused, so a cache of pixels may outlive the picture.
  std::uint32_t Id() const { return m_Id; }

  /// The natural size, in screen units.
  virtual Vec2 Size() const = 0;

  /// Draws the picture with about `scale` pixels to a unit.
  virtual Bitmap Rasterise(float scale) const = 0;

 private:
  static inline std::uint32_t s_LastId = 0;
  std::uint32_t m_Id = ++s_LastId;
};

}  // namespace Engine
