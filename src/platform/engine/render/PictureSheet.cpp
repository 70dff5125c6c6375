#include "platform/engine/render/PictureSheet.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr int FirstSide = 2048;
constexpr int LargestSide = 4096;
/// The longest side of one picture, in pixels.
constexpr float LargestPicture = 1536;
/// Scales come in steps, so that a growing widget is rasterised a few times and not on every frame.
constexpr float StepsPerDoubling = 2;
/// A little more detail than is shown keeps edges sharp when they fall between pixels.
constexpr float Oversampling = 1.2f;
constexpr float CoarsestStep = -8;

int StepFor(const Picture& picture, float pixelsPerUnit) {
  const Vec2 size = picture.Size();
  const float wanted = std::ceil(std::log2(pixelsPerUnit * Oversampling) * StepsPerDoubling);
  const float finest = std::floor(std::log2(LargestPicture / std::max(size.x, size.y)) * StepsPerDoubling);
  return static_cast<int>(std::min(finest, std::max(CoarsestStep, wanted)));
}

/// Repeats the outermost pixels once, so that filtering never reaches a neighbour on the sheet.
std::vector<Bitmap::Pixel> WithGutter(const Bitmap& bitmap) {
  std::vector<Bitmap::Pixel> pixels;
  pixels.reserve(static_cast<std::size_t>((bitmap.width + 2) * (bitmap.height + 2)));
  for (int y = -1; y <= bitmap.height; ++y) {
    const auto row = bitmap.pixels.begin() + std::clamp(y, 0, bitmap.height - 1) * bitmap.width;
    pixels.push_back(row[0]);
    pixels.insert(pixels.end(), row, row + bitmap.width);
    pixels.push_back(row[bitmap.width - 1]);
  }
  return pixels;
}

}  // namespace

PictureSheet::PictureSheet() {
  Reset(FirstSide);
}

std::optional<PictureSheet::Region> PictureSheet::Find(const Picture* picture, float pixelsPerUnit) {
  if (!picture) return m_White;
  const int step = StepFor(*picture, pixelsPerUnit);
  const std::uint64_t key = std::uint64_t{picture->Id()} << 32 | static_cast<std::uint32_t>(step);
  if (const auto known = m_Regions.find(key); known != m_Regions.end()) return known->second;

  const auto region = Store(picture->Rasterise(std::exp2(static_cast<float>(step) / StepsPerDoubling)));
  if (region) m_Regions.emplace(key, *region);
  return region;
}

void PictureSheet::MakeRoom() {
  GLint deviceLimit = 0;
  glGetIntegerv(GL_MAX_TEXTURE_SIZE, &deviceLimit);
  Reset(std::min(LargestSide, deviceLimit));
}

void PictureSheet::Reset(int side) {
  if (side != m_Packer.Side()) {
    m_Texture = Gl::Texture();
    Gl::AllocateTexture(m_Texture, GL_RGBA8, side, side);
  }
  m_Packer = ShelfPacker(side);
  m_Regions.clear();
  m_White = *Store({1, 1, Vec2(1), {{255, 255, 255, 255}}});
}

std::optional<PictureSheet::Region> PictureSheet::Store(const Bitmap& bitmap) {
  const glm::ivec2 size(bitmap.width + 2, bitmap.height + 2);
  const auto corner = m_Packer.Place(size);
  if (!corner) return std::nullopt;

  glBindTexture(GL_TEXTURE_2D, m_Texture);
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner->x, corner->y, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  WithGutter(bitmap).data());
  const Vec2 topLeft(*corner + 1);
  const auto side = static_cast<float>(m_Packer.Side());
  return Region{(topLeft + Vec2(0, bitmap.extent.y)) / side, (topLeft + Vec2(bitmap.extent.x, 0)) / side};
}

}  // namespace Engine
