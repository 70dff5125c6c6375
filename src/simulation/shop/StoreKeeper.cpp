/*
 * Places a keeper inside its shop's model and makes it pace while the shop cooks. Showing attaches
 * it to the model, attaching builds a paused cycle if the model allows one, and each update starts
 * that cycle when cooking calls for it. The cycle pauses itself at its end.
 */
#include "simulation/shop/StoreKeeper.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/tween/Animator.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/framework/entity/EntityManager.h"
#include "simulation/entity/BuildingModel.h"
#include "simulation/shop/IslandShopConfigHelper.h"
#include "simulation/shop/Shop.h"

namespace Halvora::Game {

void StoreKeeper::OnInit(const Framework::UserData& userData) {
  if (const auto* data = Framework::As<std::shared_ptr<StoreKeeperData>>(userData)) m_StoreKeeperData = *data;
}

void StoreKeeper::OnShow(const Framework::UserData&) {
  Shop* shop = m_StoreKeeperData ? m_StoreKeeperData->shop.Get() : nullptr;
  // Without a shop or a model there is nowhere to stand, so the keeper hides itself.
  if (BuildingModel* model = shop ? shop->GetBuildingModel() : nullptr) {
    GameEntry::Entity().AttachEntity(*this, model, "storeKeeper");
  } else {
    GameEntry::Entity().HideEntity(*this);
  }
}

void StoreKeeper::OnAttachTo(Framework::EntityBehaviour& parent, Engine::SceneObject& mount,
                             const Framework::UserData&) {
  Object().SetLocalPosition(Engine::Vec3(0));
  Object().SetLocalScale(Size);
  Object().SetForward(mount.Forward());
  const auto* model = dynamic_cast<BuildingModel*>(&parent);
  const IslandShopConfigHelper* helper = model ? model->ShopConfigHelper() : nullptr;
  // The IsAlive test stops a second attach from building another cycle over a living one.
  if (helper && helper->CookingAnimationEnable && !m_Sequence.IsAlive()) ShowCooking();
}

void StoreKeeper::ShowCooking() {
  // The cycle returns to the place held here, so the position must be set before this call. From
  // OnAttachTo that is 0, and the walk goes to -2 on x and back.
  const Engine::Vec3 p = Object().LocalPosition();
  const Engine::Vec3 aside = p - Engine::Vec3(CookingMoveDistance, 0, 0);
  m_Sequence = Engine::Sequence(*this);
  // One cycle lasts four turns of 0.2 s, two walks of 1 s and a 1 s stop: 3.8 s.
  m_Sequence.Append(Engine::RotateTo(*this, {0, -90, 0}, CookingRotateTime))
      .Append(Engine::MoveTo(*this, aside, CookingMoveTime).SetEase(Engine::Ease::Linear))
      .Append(Engine::RotateTo(*this, {0, 0, 0}, CookingRotateTime))
      .AppendInterval(CookingMoveTime)
      .Append(Engine::RotateTo(*this, {0, 90, 0}, CookingRotateTime))
      .Append(Engine::MoveTo(*this, p, CookingMoveTime).SetEase(Engine::Ease::Linear))
      .Append(Engine::RotateTo(*this, {0, 0, 0}, CookingRotateTime))
      .AppendCallback([this] { m_Sequence.Pause(); });
  // Looping for ever lets Play begin another round after the pause at the end of the last one.
  m_Sequence.SetLoops(Engine::Tween::Forever).Keep().Pause();
}

void StoreKeeper::OnUpdate(float, float) {
  Shop* shop = m_StoreKeeperData ? m_StoreKeeperData->shop.Get() : nullptr;
  if (!shop || !m_Sequence.IsAlive()) return;
  const bool pacing = m_Sequence.IsPlaying();
  if (auto* animator = Object().GetBelow<Engine::Animator>()) animator->Set("walk", pacing);
  // Only starting is decided here: when cooking stops midway, the keeper still finishes the round
  // and ends at its place.
  if (shop->CookingAnimationEnable() && shop->Cooking() && !pacing) m_Sequence.Play();
}

void StoreKeeper::OnHide(const Framework::UserData&) {
  m_Sequence.Kill();
  m_Sequence = {};
}

}  // namespace Halvora::Game
