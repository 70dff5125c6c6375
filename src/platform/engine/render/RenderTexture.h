#pragma once

#include <algorithm>

namespace Engine {

/// A picture that a camera draws and widgets show; both hold it by `std::shared_ptr`.
/// Its colours are premultiplied by alpha and its first row is the bottom one.
class RenderTexture {
 public:
  /// The size is in screen units: a window smaller than the game's screen gets fewer pixels.
  RenderTexture(int width, int height) : m_Width(std::max(width, 1)), m_Height(std::max(height, 1)) {}

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }

  /// Asks for the picture in the frame being drawn; a camera rests while nobody asks for its target.
  void MarkShown() const { m_Shown = true; }

  /// The OpenGL texture that holds the picture, or 0 while no camera has drawn it.
  unsigned GlName() const { return m_GlName; }

 private:
  friend class Renderer;

  int m_Width;
  int m_Height;
  mutable bool m_Shown = false;
  unsigned m_GlName = 0;
};

}  // namespace Engine
