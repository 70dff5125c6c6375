#pragma once

#include "platform/engine/render/RenderStats.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

/// The part of the window that shows the game, in pixels from the bottom left corner.
struct Viewport {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
};

/// Four bytes a pixel (red, green, blue, alpha), top row first.
struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;
};

/// Draws the current world: the cameras whose textures are shown, the main camera, then the widgets.
/// An OpenGL ES 3 context must be current for its whole life. It brings its own depth, stencil and
/// multisample buffers, so the window must not be multisampled.
class Renderer {
 public:
  Renderer();
  ~Renderer();

  /// Draws one frame into the viewport and clears the rest of the window.
  void Draw(const Viewport& viewport);

  /// The cost of the last frame.
  const RenderStats& Stats() const { return m_Stats; }

  /// The viewport as the last frame left it.
  Pixels ReadPixels() const;

 private:
  struct Device;

  void DrawShownTextures(float pixelsPerUnit);

  std::unique_ptr<Device> m_Device;
  RenderStats m_Stats;
};

}  // namespace Engine
