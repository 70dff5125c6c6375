#pragma once

#include "platform/engine/render/Gl.h"
#include "platform/engine/scene/Math.h"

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
  /// Leaves the picture bound, with its stencil cleared.
  void EndScene();

 private:
  int m_Width;
  int m_Height;
  Gl::Renderbuffer m_SceneColor;
  Gl::Renderbuffer m_SceneDepth;
  Gl::Framebuffer m_Scene;
  Gl::Texture m_Picture;
  Gl::Renderbuffer m_Stencil;
  Gl::Framebuffer m_Flat;
};

}  // namespace Engine
