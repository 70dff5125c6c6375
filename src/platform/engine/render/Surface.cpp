/*
 * Draws a scene into multisampled buffers and resolves it into a plain texture, over which flat
 * drawing can continue. A scene opens with `BeginScene`, or with `BeginFromStill` once `KeepStill`
 * has stored one, and closes with `EndScene`. The still keeps colour and depth unresolved, so that
 * whatever is drawn on top of it meets the same depths and edges as before. The methods leave
 * framebuffer bindings, the viewport and write masks changed, and all need a current GL context.
 */
#include "platform/engine/render/Surface.h"

#include <GLES3/gl32.h>

#include <stdexcept>

namespace Engine {
namespace {

constexpr int Samples = 4;

/// Copies one buffer of a scene into another of the same kind, sample by sample.
void Copy(GLuint from, GLenum fromTarget, GLuint to, GLenum toTarget, int width, int height) {
  glCopyImageSubData(from, fromTarget, 0, 0, 0, 0, to, toTarget, 0, 0, 0, 0, width, height, 1);
}

/// Whether the device copies images, which OpenGL ES does from version 3.2 on.
bool CopiesImages() {
  GLint major = 0, minor = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  glGetIntegerv(GL_MINOR_VERSION, &minor);
  return major > 3 || (major == 3 && minor >= 2);
}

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

  // `attach` works on whichever framebuffer is bound, so the binding comes first.
  glBindFramebuffer(GL_FRAMEBUFFER, m_Scene);
  attach(GL_COLOR_ATTACHMENT0, m_SceneColor, GL_RGBA8, Samples);
  attach(GL_DEPTH_STENCIL_ATTACHMENT, m_SceneDepth, GL_DEPTH24_STENCIL8, Samples);
  RequireComplete();

  glBindFramebuffer(GL_FRAMEBUFFER, m_Flat);
  Gl::AllocateTexture(m_Picture, GL_RGBA8, width, height);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_Picture, 0);
  // Zero samples gives plain storage like the texture's; attachments with differing sample counts
  // would make the framebuffer incomplete.
  attach(GL_DEPTH_STENCIL_ATTACHMENT, m_Stencil, GL_DEPTH24_STENCIL8, 0);
  RequireComplete();
}

void Surface::BeginScene(Color background) {
  glBindFramebuffer(GL_FRAMEBUFFER, m_Scene);
  glViewport(0, 0, m_Width, m_Height);
  const float alpha = background.a;
  // The clear colour is multiplied by its alpha: red 1 at alpha 0.5 is stored as 0.5.
  glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
  // `glClear` obeys the write masks, so a mask left off by earlier drawing would let old depth or
  // stencil survive.
  glDepthMask(GL_TRUE);
  glStencilMask(0xff);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

bool Surface::BeginFromStill() {
  // Nothing has been bound or cleared at this point, so the caller still has to open the scene
  // another way.
  if (!m_Still) return false;
  glBindFramebuffer(GL_FRAMEBUFFER, m_Scene);
  glViewport(0, 0, m_Width, m_Height);
  glStencilMask(0xff);
  glClear(GL_STENCIL_BUFFER_BIT);
  // Every sample is written back as it was kept by a picture drawn over the whole scene, which the device's
  // threads fill while the main thread goes on: copying the memory instead holds the main thread up for a
  // few milliseconds. They are told to start on it at once.
  m_Still->program.Use();
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m_Still->depth);
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, m_Still->color);
  // The old depth was not cleared, so every kept depth must pass whatever the buffer holds.
  glDepthFunc(GL_ALWAYS);
  glDepthMask(GL_TRUE);
  glBindVertexArray(m_Still->none);
  // The vertices come from `gl_VertexID` alone: 0, 1 and 2 give (-1, -1), (3, -1) and (-1, 3), one
  // triangle that covers the whole view.
  glDrawArrays(GL_TRIANGLES, 0, 3);
  glFlush();
  glBindVertexArray(0);
  glDepthFunc(GL_LESS);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
  glActiveTexture(GL_TEXTURE0);
  return true;
}

void Surface::KeepStill() {
  // Asked once, at the first call. Where it is false `m_Still` stays empty, and so
  // `BeginFromStill` keeps returning false.
  static const bool copies = CopiesImages();
  if (!copies) return;
  if (!m_Still) m_Still.emplace(m_Width, m_Height);
  Copy(m_SceneColor, GL_RENDERBUFFER, m_Still->color, GL_TEXTURE_2D_MULTISAMPLE, m_Width, m_Height);
  Copy(m_SceneDepth, GL_RENDERBUFFER, m_Still->depth, GL_TEXTURE_2D_MULTISAMPLE, m_Width, m_Height);
}

Surface::Still::Still(int width, int height)
    : program(R"(
void main() {
  gl_Position = vec4(vec2(gl_VertexID & 1, gl_VertexID >> 1) * 4.0 - 1.0, 0.0, 1.0);
})",
              R"(
precision highp sampler2DMS;
uniform sampler2DMS color;
uniform sampler2DMS depth;
out vec4 result;
void main() {
  ivec2 at = ivec2(gl_FragCoord.xy);
  result = texelFetch(color, at, gl_SampleID);
  gl_FragDepth = texelFetch(depth, at, gl_SampleID).r;
})",
              "320 es") {
  for (const auto& [texture, format] :
       {std::pair(GLuint(color), GL_RGBA8), std::pair(GLuint(depth), GL_DEPTH24_STENCIL8)}) {
    glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, texture);
    // Sample count and formats match the scene's renderbuffers, as `glCopyImageSubData` needs.
    glTexStorage2DMultisample(GL_TEXTURE_2D_MULTISAMPLE, Samples, format, width, height, GL_TRUE);
  }
  glBindTexture(GL_TEXTURE_2D_MULTISAMPLE, 0);
  program.Use();
  glUniform1i(program.Uniform("color"), 0);
  glUniform1i(program.Uniform("depth"), 1);
}

void Surface::EndScene() {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, m_Scene);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, m_Flat);
  // Blitting to a single-sampled target merges the samples of each pixel, for which OpenGL ES
  // wants equal rectangles.
  glBlitFramebuffer(0, 0, m_Width, m_Height, 0, 0, m_Width, m_Height, GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, m_Flat);
}

}  // namespace Engine
