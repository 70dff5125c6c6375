/*
 * Renders a sprite's SVG text through SDL_image at the width the scale calls for, then converts
 * the surface to the premultiplied pixels that Bitmap promises. A drawing that cannot be rendered
 * becomes a single magenta pixel instead of an error.
 */
#include "platform/engine/assets/Sprite.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <span>

namespace Engine {

Bitmap Sprite::Rasterise(float scale) const {
  const int width = std::max(1, static_cast<int>(std::lround(m_Size.x * scale)));
  const std::unique_ptr<SDL_RWops, int (*)(SDL_RWops*)> source(
      SDL_RWFromConstMem(m_Svg.data(), static_cast<int>(m_Svg.size())), SDL_RWclose);
  // A height of 0 lets SDL_image derive it from the drawing's proportions.
  const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
      IMG_LoadSizedSVG_RW(source.get(), width, 0), SDL_FreeSurface);
  constexpr Bitmap::Pixel Conspicuous{255, 0, 255, 255};
  if (!surface || surface->w < 1 || surface->h < 1) return {1, 1, Vec2(1), {Conspicuous}};

  const Vec2 extent = glm::min(m_Size * (static_cast<float>(width) / m_Size.x), Vec2(surface->w, surface->h));
  Bitmap bitmap{std::min(surface->w, width), surface->h, extent, {}};
  bitmap.pixels.reserve(static_cast<std::size_t>(bitmap.width * bitmap.height));
  for (int y = 0; y < bitmap.height; ++y) {
    // The pitch counts bytes and a pixel has four, hence the division.
    const auto* row = static_cast<const Bitmap::Pixel*>(surface->pixels) + y * surface->pitch / 4;
    for (const Bitmap::Pixel pixel : std::span(row, static_cast<std::size_t>(bitmap.width))) {
      const auto weigh = [&](int value) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
        return static_cast<std::uint8_t>((value * pixel.alpha + 127) / 255);
      };
      bitmap.pixels.push_back({weigh(pixel.red), weigh(pixel.green), weigh(pixel.blue), pixel.alpha});
    }
  }
  return bitmap;
}

}  // namespace Engine
