#pragma once

#include "platform/engine/scene/Math.h"

namespace Engine {

/// The light of a scene. A surface in the sun gets the sum of the sunlight and of what reaches it from the
/// sky or the ground, so the defaults add up to about white on level ground and leave cool shadows.
struct Daylight {
  /// The way the sunlight travels, as a unit vector.
  Vec3 direction = glm::normalize(Vec3(0.25f, -0.8f, 0.55f));
  Color sun{0.38f, 0.29f, 0.15f, 1};
  Color sky{0.71f, 0.78f, 0.88f, 1};
  Color ground{0.8f, 0.73f, 0.72f, 1};
  /// The height of the ground that shadows fall on, just above its top.
  float floor = 0.06f;
  bool shadows = true;

  bool operator==(const Daylight&) const = default;
};

}  // namespace Engine
