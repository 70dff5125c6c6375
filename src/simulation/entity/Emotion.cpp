/*
 * Hangs a mood bubble on a visitor and shows the face of its current mood. SetEmotionId only marks
 * a change; the next OnUpdate redraws the face, and each update turns the bubble to the main
 * camera.
 */
#include "simulation/entity/Emotion.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/render/Camera.h"
#include "platform/framework/entity/EntityManager.h"
#include "simulation/visitor/Visitor.h"

namespace Halvora::Game {

namespace {

// Redraw looks up a child object by this name, so the strings must match the children's names;
// `None` falls to the default and gives null.
const char* FaceName(EmotionID id) {
  switch (id) {
    case EmotionID::Sad:
      return "sad";
    case EmotionID::Rich:
      return "rich";
    case EmotionID::Smile:
      return "happy";
    default:
      return nullptr;
  }
}

}  // namespace

void Emotion::OnShow(const Framework::UserData& userData) {
  const auto* data = Framework::As<EmotionData>(userData);
  if (!data) return;
  m_Data = *data;
  GameEntry::Entity().AttachEntity(*this, m_Data.visitor.Get());
}

void Emotion::OnAttachTo(Framework::EntityBehaviour& parent, Engine::SceneObject&,
                         const Framework::UserData&) {
  if (dynamic_cast<Visitor*>(&parent)) Object().SetLocalPosition({0, 3, 0});
}

void Emotion::OnUpdate(float, float) {
  // The flag starts out true, so the first update draws even if no mood was ever set.
  if (m_Dirty) {
    m_Dirty = false;
    Redraw();
  }
  // Copying the camera's rotation, instead of aiming at its position, keeps the bubble parallel to
  // the screen.
  if (const Engine::Camera* camera = Engine::Camera::Main())
    Object().SetRotation(camera->Object().Rotation());
}

void Emotion::Redraw() {
  // The old face goes off before the new one is looked up, so a mood without a face leaves the
  // bubble empty.
  if (m_CurrentActive) m_CurrentActive->SetActive(false);
  m_CurrentActive = nullptr;
  const char* name = FaceName(m_EmotionId);
  Engine::SceneObject* face = name ? Object().Find(name) : nullptr;
  if (!face) return;
  face->SetLocalPosition(Engine::Vec3(0));
  face->SetActive(true);
  m_CurrentActive = face;
}

}  // namespace Halvora::Game
