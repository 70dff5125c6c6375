#pragma once

#include "platform/engine/scene/Math.h"

namespace Engine {

/// The sun's view of the ground that one camera sees: what lies in it may cast a shadow into the picture.
class SunView {
 public:
  /// How finely the shadows' soft edges are drawn: the view is this many steps across.
  static constexpr int Steps = 1024;

  /// Aims the view at the camera's.
  void Aim(const Mat4& cameraWorldToClip, Vec3 sunDirection);

  const Mat4& WorldToClip() const { return m_WorldToClip; }
  /// The width of a shadow's soft edge, in world units.
  float Softness() const { return m_StepSize; }

 private:
  Mat4 m_WorldToClip{1};
  float m_StepSize = 0;
};

}  // namespace Engine
