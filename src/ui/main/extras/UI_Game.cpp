/*
 * Keeps markers cloned from one template over scene objects: opening the form makes the first,
 * further CreateHUD calls add more, and each update moves those with a target to the screen point
 * 5 units above it.
 */
#include "ui/main/extras/UI_Game.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/render/Camera.h"
#include "platform/framework/core/FrameworkLog.h"

namespace Halvora::UI {

namespace {
constexpr float HeightAbove = 5;
}

void UI_Game::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("template", m_Template);
}

void UI_Game::OnOpen(const Framework::UserData&) {
  Framework::FrameworkLog::Error("opened");
  CreateHUD();
}

Engine::SceneObject& UI_Game::CreateHUD() {
  Engine::SceneObject& marker = Engine::Templates::Current().Clone(*m_Template, Object());
  marker.SetActive(true);
  m_Huds.emplace_back(marker.Add<HudComponent>());
  return marker;
}

void UI_Game::OnUpdate(float, float) {
  const Engine::Camera* camera = Engine::Camera::Main();
  if (!camera) return;
  for (const auto& hud : m_Huds) {
    // The target is empty until the caller of CreateHUD sets it, and a marker may have been
    // destroyed; such entries stay in the list and are passed over.
    if (!hud || !hud->target) continue;
    // A widget's world position is its point on the screen.
    const Engine::Vec2 screen =
        camera->WorldToScreen(hud->target->Position() + Engine::Vec3(0, HeightAbove, 0));
    hud->Object().SetPosition({screen.x, screen.y, 0});
  }
}

}  // namespace Halvora::UI
