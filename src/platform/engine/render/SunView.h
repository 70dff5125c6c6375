#pragma once

#include "platform/engine/scene/Math.h"

namespace Engine {

/// The sun's view of the ground that one camera sees, which sets how soft the shadows' edges are.
class SunView {
 public:
  /// How finely the shadows' soft edges are drawn: the view is this many steps across.
  static constexpr int Steps = 1024;

  /// Aims the view at the camera's.
  void Aim(const Mat4& cameraWorldToClip, Vec3 sunDirection);

  /// The width of a shadow's soft edge, in world units.
  float Softness() const { return m_StepSize; }

 private:
  float m_StepSize = 0;
};

}  // namespace Engine
