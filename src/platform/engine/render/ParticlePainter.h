#pragma once

#include "platform/engine/render/Gl.h"
#include "platform/engine/render/RenderStats.h"
#include "platform/engine/scene/Math.h"

#include <vector>

namespace Engine {

class Camera;

/// Draws all the particles that a camera sees in one call, into the bound framebuffer.
class ParticlePainter {
 public:
  ParticlePainter();

  void Paint(const Camera& camera, const Mat4& worldToClip, RenderStats& stats);

 private:
  struct Billboard {
    Vec3 center;
    Vec3 halfSizeAndAngle;
    Color color;
    float shape;
  };

  void Collect(const Camera& camera, const Mat4& worldToClip);

  Gl::Program m_Program;
  Gl::VertexArray m_Layout;
  Gl::Buffer m_Buffer;
  std::vector<Billboard> m_Billboards;
};

}  // namespace Engine
