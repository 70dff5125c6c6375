/*
 * Ties a building model to its shop. OnInit copies the record and gives the object a shop button,
 * OnShow attaches the model to the shop and may play the opening effect, and OnAttachTo clears the
 * model's local offset and rotation.
 */
#include "simulation/entity/BuildingModel.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/framework/entity/EntityManager.h"
#include "simulation/buttons/SceneButtonShop.h"
#include "simulation/shop/IslandShopConfigHelper.h"
#include "simulation/shop/Shop.h"

namespace Halvora::Game {

void BuildingModel::OnInit(const Framework::UserData& userData) {
  // A copy is kept because OnShow works from m_Data and not from its own argument.
  if (const auto* data = Framework::As<BuildingModelData>(userData)) m_Data = *data;
  Object().GetOrAdd<SceneButtonShop>().shop = m_Data.shop;
  m_PopupMoney = Object().Find("popupMoney");
  // Without such a child the default of (0, 6, 0) in the model's own space stands.
  if (Engine::SceneObject* flag = Object().Find("upgradeFlag")) m_UpgradeFlagPos = flag->LocalPosition();
}

void BuildingModel::OnShow(const Framework::UserData&) {
  GameEntry::Entity().AttachEntity(*this, m_Data.shop.Get());
  if (!m_Data.showEff) return;
  if (Engine::SceneObject* effect = Object().Find("OpenEffect")) {
    if (auto* particles = effect->Get<Engine::ParticleSystem>()) particles->Play();
  }
}

void BuildingModel::OnAttachTo(Framework::EntityBehaviour&, Engine::SceneObject&,
                               const Framework::UserData&) {
  Object().SetLocalRotation({1, 0, 0, 0});
  Object().SetLocalPosition(Engine::Vec3(0));
}

IslandShopConfigHelper* BuildingModel::ShopConfigHelper() const {
  // The flag records that the search was made, so a model without a helper is not searched again
  // on each call; a null handle alone could not tell "none" from "not looked yet".
  if (!m_HelperLooked) {
    m_HelperLooked = true;
    m_ShopConfigHelper = Object().Get<IslandShopConfigHelper>();
  }
  return m_ShopConfigHelper.Get();
}

}  // namespace Halvora::Game
