/*
 * Builds a view's matrices and converts between world and screen points with them. They are
 * computed on each call from the fields, the object's placement and the view's size, so nothing
 * needs refreshing after a change. A field of view selects perspective; without one the view is
 * orthographic. Enabled cameras stand in a roster, where `Main` looks for the first without a
 * target.
 */
#include "platform/engine/render/Camera.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/render/Roster.h"

#include <glm/gtc/matrix_transform.hpp>

namespace Engine {

Camera* Camera::Main() {
  for (Camera* camera : Roster<Camera>::Current())
    if (!camera->m_Target) return camera;
  return nullptr;
}

Color Camera::Background() const {
  constexpr Color Sky{0.45f, 0.8f, 0.93f, 1}, Transparent{0, 0, 0, 0};
  return m_Background.value_or(m_Target ? Transparent : Sky);
}

Vec2 Camera::WorldToScreen(Vec3 point) const {
  const Vec4 clip = WorldToClip() * Vec4(point, 1);
  // Maps -1..1 to the view's size: 0.5 across a width of 1000 lands at 750.
  return (Vec2(clip) / clip.w + 1.f) / 2.f * ViewSize();
}

Ray Camera::ScreenRay(Vec2 screenPoint) const {
  const Mat4 projection = Projection(), toWorld = CameraToWorld();
  const Vec2 offset = (screenPoint / ViewSize() * 2.f - 1.f) / Vec2(projection[0].x, projection[1].y);
  const Vec3 direction = IsOrthographic() ? Vec3(0, 0, 1) : Vec3(offset, 1);
  // In perspective, `offset` is the sideways reach at depth 1, so scaling the direction by
  // `m_Near` lands on the near plane. That needs its z to be 1, hence normalizing comes last.
  const Vec3 origin = IsOrthographic() ? Vec3(offset, m_Near) : direction * m_Near;
  return {Vec3(toWorld * Vec4(origin, 1)), glm::normalize(Vec3(toWorld * Vec4(direction, 0)))};
}

Mat4 Camera::CameraToWorld() const {
  return glm::translate(Mat4(1), Object().Position()) * glm::mat4_cast(Object().Rotation());
}

Mat4 Camera::WorldToClip() const {
  return Projection() * glm::inverse(CameraToWorld());
}

void Camera::Declare(Fields& fields) {
  fields.Field("orthoSize", m_OrthoSize);
  fields.Field("fieldOfView", m_FieldOfView);
  fields.Field("near", m_Near);
  fields.Field("far", m_Far);
  fields.Field("background", m_Background);
  if (std::vector<std::string> layers; fields.Field("layers", layers)) {
    // A list of layers replaces the default of all layers, so an empty list sees nothing.
    m_Layers = 0;
    for (const std::string& layer : layers) m_Layers |= 1u << LayerByName(layer);
  }
  if (Vec2 size; fields.Field("target", size))
    m_Target = std::make_shared<RenderTexture>(Saturate(size.x), Saturate(size.y));

  const bool badAngle = m_FieldOfView && (*m_FieldOfView <= 0 || *m_FieldOfView >= 180);
  if (fields.IsReading() && (badAngle || m_OrthoSize <= 0 || m_Near <= 0 || m_Far <= m_Near))
    fields.Fail("the camera's view is empty");
}

void Camera::OnEnable() {
  Roster<Camera>::Current().Join(*this);
}
void Camera::OnDisable() {
  Roster<Camera>::Current().Leave(*this);
}

Vec2 Camera::ViewSize() const {
  return m_Target ? Vec2(m_Target->Width(), m_Target->Height()) : World::Current().ScreenSize();
}

Mat4 Camera::Projection() const {
  const Vec2 size = ViewSize();
  const float aspect = size.x / size.y;
  if (m_FieldOfView) return glm::perspectiveLH_NO(glm::radians(*m_FieldOfView), aspect, m_Near, m_Far);
  // The size is half the height: 5 at an aspect of 0.5 shows 5 wide and 10 high.
  const float halfWidth = m_OrthoSize * aspect;
  return glm::orthoLH_NO(-halfWidth, halfWidth, -m_OrthoSize, m_OrthoSize, m_Near, m_Far);
}

}  // namespace Engine
