/*
 * Fits a screen of fixed width and limited height into a window, then maps window pixels to screen
 * units through the resulting area. The area counts from the bottom left, as OpenGL viewports do.
 */
#include "platform/engine/host/ScreenFit.h"

#include <algorithm>
#include <cmath>

namespace Engine {
namespace {

constexpr float ScreenWidth = 1080;
constexpr float ShortestScreen = 1920;
constexpr float TallestScreen = 2400;

int WholePixels(float pixels) {
  return std::max(1, static_cast<int>(std::lround(pixels)));
}

}  // namespace

ScreenFit::ScreenFit(PixelSize window) : m_WindowHeight(window.height) {
  const Vec2 pixels(std::max(window.width, 1), std::max(window.height, 1));
  const float height = std::round(ScreenWidth * pixels.y / pixels.x);
  m_ScreenSize = {ScreenWidth, std::clamp(height, ShortestScreen, TallestScreen)};

  // A window of 1920 by 1080 asks for a height of 608, raised to 1920. The smaller scale, 1080 /
  // 1920 = 0.5625, then gives an area 608 by 1080 pixels with x at 656.
  const float scale = std::min(pixels.x / m_ScreenSize.x, pixels.y / m_ScreenSize.y);
  m_Area.width = WholePixels(m_ScreenSize.x * scale);
  m_Area.height = WholePixels(m_ScreenSize.y * scale);
  m_Area.x = (window.width - m_Area.width) / 2;
  m_Area.y = (window.height - m_Area.height) / 2;
}

Vec2 ScreenFit::ToScreen(Vec2 pixel) const {
  // Window pixels count down from the top, so y is flipped before the area's corner is subtracted.
  const Vec2 fromBottomLeft(pixel.x, static_cast<float>(m_WindowHeight) - pixel.y);
  return (fromBottomLeft - Vec2(m_Area.x, m_Area.y)) * m_ScreenSize / Vec2(m_Area.width, m_Area.height);
}

bool ScreenFit::Contains(Vec2 screenPoint) const {
  return screenPoint.x >= 0 && screenPoint.x <= m_ScreenSize.x && screenPoint.y >= 0 &&
         screenPoint.y <= m_ScreenSize.y;
}

}  // namespace Engine
