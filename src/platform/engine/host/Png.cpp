/*
 * Copies the RGBA picture into a 24-bit RGB surface and saves that as a PNG.
 */
#include "platform/engine/host/Png.h"

#include <SDL_image.h>
#include <fmt/core.h>

#include "platform/engine/host/HostError.h"
#include "platform/engine/host/Sdl.h"

namespace Engine {

void WritePng(const std::filesystem::path& path, const Pixels& pixels) {
  const SdlPointer<SDL_Surface, SDL_FreeSurface> opaque(
      SDL_CreateRGBSurfaceWithFormat(0, pixels.width, pixels.height, 24, SDL_PIXELFORMAT_RGB24));
  // Stops at the first step that fails. The surface's own pitch is needed because SDL pads rows: 5
  // pixels take 15 bytes but 16 are set aside.
  const bool written =
      opaque &&
      SDL_ConvertPixels(pixels.width, pixels.height, SDL_PIXELFORMAT_RGBA32, pixels.rgba.data(),
                        pixels.width * 4, SDL_PIXELFORMAT_RGB24, opaque->pixels, opaque->pitch) == 0 &&
      IMG_SavePNG(opaque.get(), path.c_str()) == 0;
  if (!written) throw HostError(fmt::format("Cannot write {}: {}", path.string(), SDL_GetError()));
}

}  // namespace Engine
