#include "platform/engine/render/SunView.h"

#include "platform/engine/render/Bounds.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine {
namespace {

/// Shadows fall on what lies between these heights.
constexpr float LowestReceiver = -3;
constexpr float HighestReceiver = 10;
/// The view grows in steps, so that the soft edges hold still during a zoom.
constexpr float SizeStep = 8;

Vec3 Unproject(const Mat4& clipToWorld, Vec3 clip) {
  const Vec4 point = clipToWorld * Vec4(clip, 1);
  return Vec3(point) / point.w;
}

/// The box, in the sun's space, around the part of the view that can receive shadows.
Bounds Receivers(const Mat4& clipToWorld, const Mat4& worldToSun) {
  Bounds box;
  for (const Vec2 corner : {Vec2(-1, -1), Vec2(1, -1), Vec2(-1, 1), Vec2(1, 1)}) {
    const Vec3 near = Unproject(clipToWorld, {corner, -1}), far = Unproject(clipToWorld, {corner, 1});
    const float drop = std::max(near.y - far.y, 1e-3f);
    for (const float height : {LowestReceiver, HighestReceiver}) {
      const Vec3 point = glm::mix(near, far, std::clamp((near.y - height) / drop, 0.f, 1.f));
      box.Include(Vec3(worldToSun * Vec4(point, 1)));
    }
  }
  return box;
}

}  // namespace

void SunView::Aim(const Mat4& cameraWorldToClip, Vec3 sunDirection) {
  // Rolling the view to match the screen keeps it small.
  const Mat4 clipToWorld = glm::inverse(cameraWorldToClip);
  Vec3 up = glm::cross(sunDirection, glm::normalize(Vec3(clipToWorld[0])));
  if (glm::length(up) < 0.01f) up = Vec3(clipToWorld[1]);
  const Mat4 worldToSun = glm::lookAtLH(Vec3(0), sunDirection, up);

  const Bounds box = Receivers(clipToWorld, worldToSun);
  const Vec2 size = glm::ceil(Vec2(box.Size()) / SizeStep + 0.1f) * SizeStep;
  const Vec2 step = size / static_cast<float>(Steps);
  m_StepSize = std::max(step.x, step.y);
}

}  // namespace Engine
