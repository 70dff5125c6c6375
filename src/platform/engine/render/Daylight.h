#pragma once

#include "platform/engine/scene/Math.h"

namespace Engine {

/// The light of a scene. A surface in the sun gets the sum of the sunlight and of what reaches it from the
/// sky or the ground, so the defaults add up to about white on level ground and leave cool shadows.
struct Daylight {
  /// The way the sunlight travels, as a unit vector.
  Vec3 direction = glm::normalize(Vec3(0.25f, -0.8f, 0.55f));
  Color sun{0.42f, 0.35f, 0.21f, 1};
  Color sky{0.68f, 0.73f, 0.83f, 1};
  Color ground{0.68f, 0.62f, 0.6f, 1};
};

}  // namespace Engine
