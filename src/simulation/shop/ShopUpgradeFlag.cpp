/*
 * Attaches an arrow to a shop and keeps it bobbing while it is shown. The tween is built at start,
 * then resumed and paused as the entity is shown and hidden. Show and Hide switch only the scene
 * object and leave the tween alone.
 */
#include "simulation/shop/ShopUpgradeFlag.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/framework/entity/EntityManager.h"

namespace Halvora::Game {

void ShopUpgradeFlag::Show() {
  if (!Object().Active()) Object().SetActive(true);
}

void ShopUpgradeFlag::Hide() {
  if (Object().Active()) Object().SetActive(false);
}

void ShopUpgradeFlag::OnStart() {
  // Taking the camera's rotation makes the flag face the view squarely.
  if (const Engine::Camera* camera = Engine::Camera::Main())
    Object().SetRotation(camera->Object().Rotation());
  if (Engine::SceneObject* arrow = Object().Find("jiant")) {
    _tween = Engine::MoveY(*arrow, 0.8f, 0.8f)
                 .SetEase(Engine::Ease::Linear)
                 .SetLoops(Engine::Tween::Forever, Engine::Loop::BackAndForth);
  }
}

void ShopUpgradeFlag::OnShow(const Framework::UserData& userData) {
  // Another payload type leaves the earlier data, and so the earlier shop, in place.
  if (const auto* data = Framework::As<ShopUpgradeFlagData>(userData)) m_Data = *data;
  GameEntry::Entity().AttachEntity(*this, m_Data.ShopEntity.Get());
  _tween.Play();
}

void ShopUpgradeFlag::OnHide(const Framework::UserData&) {
  _tween.Pause();
}

}  // namespace Halvora::Game
