/*
 * Keeps a laid out mesh for each text and adds it to a draw list, placed and tinted afresh at each
 * draw. Enabled texts stand in the current world's roster. ListSceneTexts sorts a copy of that
 * roster by depth and lets each admitted text add itself.
 */
#include "platform/engine/render/SceneText.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/Roster.h"
#include "platform/engine/widgets/TextFields.h"

namespace Engine {

void SceneText::Declare(Fields& fields) {
  DeclareText(fields, m_Content, m_Style);
  fields.Field("color", m_Tint);
  fields.Field("height", m_Height);
  fields.Field("facesCamera", m_FacesCamera);
}

void SceneText::SetContent(const std::string& content) {
  if (content == m_Content) return;
  m_Content = content;
  m_MeshIsValid = false;
}

void SceneText::AddTo(DrawList& list, Quat cameraRotation) {
  // The flag goes up as it is read, so the layout runs again only after SetContent has cleared it.
  if (!std::exchange(m_MeshIsValid, true)) LayOutText(m_Content, m_Style, {}, m_Mesh);
  Mat4 toWorld = Object().Matrix();
  if (m_FacesCamera) {
    const Mat4 facing = glm::mat4_cast(cameraRotation);
    // Only the three axes change, each keeping its length, so the object's position and scale
    // outlast the camera's rotation.
    for (int axis = 0; axis < 3; ++axis) toWorld[axis] = facing[axis] * glm::length(toWorld[axis]);
  }
  // The layout is in font size units: a height of 2 at size 40 scales by 0.05. A size below 1
  // counts as 1, which avoids dividing by zero.
  list.Add(m_Mesh, glm::scale(toWorld, Vec3(m_Height / static_cast<float>(std::max(m_Style.size, 1)))),
           m_Tint);
}

void SceneText::OnEnable() {
  Roster<SceneText>::Current().Join(*this);
}

void SceneText::OnDisable() {
  Roster<SceneText>::Current().Leave(*this);
}

void ListSceneTexts(DrawList& list, Quat cameraRotation, std::uint32_t layers) {
  const Vec3 forward = cameraRotation * Vec3(0, 0, 1);
  const auto& running = Roster<SceneText>::Current();
  std::vector<SceneText*> texts(running.begin(), running.end());
  // Texts at equal depth keep their roster order, so they don't swap places from frame to frame.
  std::ranges::stable_sort(texts, std::greater(), [&](const SceneText* text) {
    return glm::dot(text->Object().Position(), forward);
  });
  for (SceneText* text : texts) {
    if (layers >> text->Object().Layer() & 1) text->AddTo(list, cameraRotation);
  }
}

}  // namespace Engine
