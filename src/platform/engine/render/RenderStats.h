#pragma once

namespace Engine {

/// What one frame sent to the graphics device, over all its passes.
struct RenderStats {
  int drawCalls = 0;
  int triangles = 0;
};

}  // namespace Engine
