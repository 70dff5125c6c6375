/*
 * Looks up finger gestures, drags an object against the fingers and declares the fields of a till
 * text.
 */
#include "simulation/extras/CameraControls.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"

void CameraController::OnStart() {
  m_CameraZoom = Object().Get<Engine::FingerCameraZoom>();
  m_CameraMove = Object().Get<Engine::FingerCameraMove>();
  m_FingerTap = Object().Get<Engine::FingerTap>();
}

void CameraDragMoveExtension::AfterFrame(float) {
  const std::optional<Engine::Vec3> offset = FrameOffset();
  if (!offset || !m_CachedTransform) return;
  // The height is left out of the offset: with a sensitivity of 0.5, an offset of x 2 and z 1
  // moves the object by x -1 and z -0.5.
  m_CachedTransform->SetLocalPosition(m_CachedTransform->LocalPosition() -
                                      Engine::Vec3(offset->x, 0, offset->z) * m_Sensitivity);
}

void CasherMoney::Declare(Engine::Fields& fields) {
  fields.Field("meshText", meshText);
  fields.Field("rollingMoney", m_RollingMoney);
}
