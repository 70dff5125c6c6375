/*
 * Finds the camera and the pan-and-zoom behaviour at creation, then uses the first to pick buttons
 * by ray and the second to switch the player's control. Without the one the rig reports no hit,
 * without the other it is not moveable.
 */
#include "simulation/camera/TouchCamera.h"

#include "simulation/buttons/SceneButton.h"

#include "platform/engine/input/PanZoomCamera.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/tween/Tweens.h"

void TouchCamera::OnCreate() {
  camera_binded = Object().GetBelow<Engine::Camera>();
  m_PanZoomCamera = Object().Get<Engine::PanZoomCamera>();
}

bool TouchCamera::Moveable() const {
  return m_PanZoomCamera && m_PanZoomCamera->Enabled();
}

void TouchCamera::SetMoveable(bool moveable) {
  if (m_PanZoomCamera) m_PanZoomCamera->SetEnabled(moveable);
}

Engine::Tween TouchCamera::PanTo(float x, float z) {
  // The height is read when the call is made: from (0, 12, 0), PanTo(3, 4) heads for (3, 12, 4).
  return Engine::MoveTo(*this, {x, Object().LocalPosition().y, z}, 0.2f);
}

const TouchCamera::RayHitObject TouchCamera::RayHitObject::None{};

TouchCamera::RayHitObject TouchCamera::CheckRayHitObject(Engine::Vec2 screenPoint) const {
  if (!camera_binded) return RayHitObject::None;
  const Engine::Ray ray = camera_binded->ScreenRay(screenPoint);
  const std::optional<Engine::RayHit> hit = Engine::CastRay(ray);
  // The cast yields a single hit, so if that object is not a button the answer is `None`, even
  // with a button elsewhere along the ray.
  if (!hit || !hit->Object || hit->Object->Tag() != SceneButton::Tag) return RayHitObject::None;
  return {hit->Object, ray, *hit, true};
}
