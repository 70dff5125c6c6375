#pragma once

#include <memory>

#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/RenderStats.h"

namespace Engine {

/// Paints draw lists into the bound framebuffer, over the current OpenGL viewport.
/// An OpenGL ES 3 context must be current for its whole life. It leaves blending, the scissor and stencil
/// tests and face culling off, and all writes on.
class OverlayPainter {
 public:
  OverlayPainter();
  ~OverlayPainter();

  /// Paints what `ListWidgets` gave, with no depth test. Clears the stencil buffer if the list uses it.
  void PaintWidgets(const DrawList& list, Vec2 screenSize, RenderStats& stats);

  /// Paints what `ListSceneTexts` gave, under whatever depth test is set; writes no depth.
  void PaintInScene(const DrawList& list, const Mat4& worldToClip, RenderStats& stats);

 private:
  struct Device;

  std::unique_ptr<Device> m_Device;
};

}  // namespace Engine
