#include "platform/engine/render/Surface.h"

#include <stdexcept>

namespace Engine {
namespace {

constexpr int Samples = 4;

void RequireComplete() {
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
    throw std::runtime_error("The graphics device cannot make a drawing surface of this size");
}

}  // namespace

Surface::Surface(int width, int height) : m_Width(width), m_Height(height) {
  const auto attach = [&](GLenum attachment, GLuint buffer, GLenum format, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, width, height);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  };

  glBindFramebuffer(GL_FRAMEBUFFER, m_Scene);
  attach(GL_COLOR_ATTACHMENT0, m_SceneColor, GL_RGBA8, Samples);
  attach(GL_DEPTH_STENCIL_ATTACHMENT, m_SceneDepth, GL_DEPTH24_STENCIL8, Samples);
  RequireComplete();

  glBindFramebuffer(GL_FRAMEBUFFER, m_Flat);
  Gl::AllocateTexture(m_Picture, GL_RGBA8, width, height);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Picture, 0);
  attach(GL_DEPTH_STENCIL_ATTACHMENT, m_Stencil, GL_DEPTH24_STENCIL8, 0);
  RequireComplete();
}

void Surface::BeginScene(Color background) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_Scene);
  glViewport(0, 0, m_Width, m_Height);
  const float alpha = background.a;
  glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

void Surface::EndScene() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Scene);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Flat);
  glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, m_Flat);
  glStencilMask(0xff);
  glClear(GL_STENCIL_BUFFER_BIT);
}

}  // namespace Engine
