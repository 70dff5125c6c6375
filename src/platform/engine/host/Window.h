#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/engine/host/ScreenFit.h"

namespace Engine {

/// A resizable portrait window whose OpenGL ES 3 context is current for as long as it lives.
class Window {
 public:
  enum class Mode {
    Visible,
    /// Needs no display; for screenshots.
    Offscreen,
  };

  /// Without a size it fits the desktop. Throws `HostError` if there is no display or no OpenGL ES 3.
  Window(const std::string& title, std::optional<PixelSize> size, Mode mode = Mode::Visible);
  ~Window();

  /// The size of the drawing surface.
  PixelSize Size() const;
  /// Pixels of the drawing surface per unit of the mouse's position: above 1 on dense displays.
  float PixelDensity() const;

  /// Shows what has been drawn.
  void Present();

 private:
  struct Native;
  std::unique_ptr<Native> m_Native;
};

}  // namespace Engine
