#pragma once

#include "platform/engine/render/Gl.h"
#include "platform/engine/scene/Math.h"

#include <optional>

namespace Engine {

/// A picture on the graphics device. A scene is drawn into it with smooth edges and a stencil buffer;
/// after `EndScene` flat drawing can go on over the result, with a stencil buffer of its own.
class Surface {
 public:
  Surface(int width, int height);

  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  GLuint Texture() const { return m_Picture; }
  GLuint Framebuffer() const { return m_Flat; }

  void BeginScene(Color background);
  /// Starts the scene from what `KeepStill` last kept of one, with its depth, and the stencil clear; false if
  /// nothing is kept, or the device cannot keep it.
  bool BeginFromStill();
  /// Keeps what the scene holds so far for a later one to start from.
  void KeepStill();
  /// Leaves the picture bound, its stencil as it was: what draws with the stencil clears it first.
  void EndScene();

 private:
  int m_Width;
  int m_Height;
  Gl::Renderbuffer m_SceneColor;
  Gl::Renderbuffer m_SceneDepth;
  Gl::Framebuffer m_Scene;
  /// The kept scene, sample by sample, and what draws it back into the scene.
  struct Still {
    Still(int width, int height);

    Gl::Texture color;
    Gl::Texture depth;
    Gl::Program program;
    Gl::VertexArray none;
  };
  std::optional<Still> m_Still;
  Gl::Texture m_Picture;
  Gl::Renderbuffer m_Stencil;
  Gl::Framebuffer m_Flat;
};

}  // namespace Engine
