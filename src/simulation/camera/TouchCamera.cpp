#include "simulation/camera/TouchCamera.h"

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
  return Engine::MoveTo(*this, {x, Object().LocalPosition().y, z}, 0.2f);
}

std::optional<Engine::RayHit> TouchCamera::CheckRayHitObject(Engine::Vec2 screenPoint) const {
  if (!m_PanZoomCamera) return std::nullopt;
  auto hit = m_PanZoomCamera->HitAt(screenPoint);
  if (hit && hit->Object && hit->Object->Tag() != "scene_button") return std::nullopt;
  return hit;
}
