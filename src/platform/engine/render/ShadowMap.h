#pragma once

#include "platform/engine/render/Gl.h"
#include "platform/engine/scene/Math.h"

namespace Engine {

/// The depth of the scene as the sun sees it, over the ground that one camera sees.
class ShadowMap {
 public:
  static constexpr int Size = 1024;

  ShadowMap();

  /// Aims the map at the camera's view, clears it and binds it for drawing the casters.
  void Begin(const Mat4& cameraWorldToClip, Vec3 sunDirection);

  const Mat4& WorldToClip() const { return m_WorldToClip; }
  /// The longer side of a texel, in world units.
  float TexelSize() const { return m_TexelSize; }
  GLuint Texture() const { return m_Depth; }

 private:
  Gl::Texture m_Depth;
  Gl::Framebuffer m_Framebuffer;
  Mat4 m_WorldToClip{1};
  float m_TexelSize = 0;
};

}  // namespace Engine
