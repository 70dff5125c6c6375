#pragma once

#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/Math.h"

namespace Engine {

struct PixelSize {
  int width = 0;
  int height = 0;
};

/// Where the game's screen, 1080 units wide and 1920 to 2400 high, lies in a window: as large as it can be,
/// and centred between bars if the window is wider or taller than that.
class ScreenFit {
 public:
  explicit ScreenFit(PixelSize window);

  Vec2 ScreenSize() const { return m_ScreenSize; }
  const Viewport& Area() const { return m_Area; }

  /// From pixels off the window's top left corner to a screen point, which lies outside the screen on a bar.
  Vec2 ToScreen(Vec2 pixel) const;
  bool Contains(Vec2 screenPoint) const;

 private:
  int m_WindowHeight;
  Vec2 m_ScreenSize;
  Viewport m_Area;
};

}  // namespace Engine
