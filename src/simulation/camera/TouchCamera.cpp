#include "simulation/camera/TouchCamera.h"

#include "platform/engine/input/PanZoomCamera.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/tween/Tweens.h"

void TouchCamera::OnCreate() {
  camera_binded = Object().GetBelow<Engine::Camera>();
  m_PanZoomCamera = Object().Get<Engine::PanZoomCamera>();
  m_Home = Object().LocalPosition();
  if (camera_binded) m_HomeSize = camera_binded->OrthoSize();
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

Engine::Tween TouchCamera::GoHome() {
  if (camera_binded && m_HomeSize > 0) camera_binded->SetOrthoSize(m_HomeSize);
  return PanTo(m_Home.x, m_Home.z);
}

std::optional<Engine::RayHit> TouchCamera::CheckRayHitObject(Engine::Vec2 screenPoint) const {
  if (!m_PanZoomCamera) return std::nullopt;
  auto hit = m_PanZoomCamera->HitAt(screenPoint);
  if (hit && hit->Object && hit->Object->Tag() != "scene_button") return std::nullopt;
  return hit;
}
