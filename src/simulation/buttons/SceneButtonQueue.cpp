/*
 * Hurries an order of its slot when tapped and switches its lane on and off. Creation puts the
 * tiles on one material, the same one the flash component is given.
 */
#include "simulation/buttons/SceneButtonQueue.h"

#include "platform/engine/render/Model.h"
#include "simulation/game/ShopGame.h"
#include "ui/core/FlashMaterial.h"

void SceneButtonQueue::OnCreate() {
  SceneButton::OnCreate();
  std::shared_ptr<Engine::Material> shared;
  for (Engine::Model* model : Object().AllBelow<Engine::Model>()) {
    // The first model found lends its material to the rest.
    if (!shared) shared = model->GetMaterial();
    model->SetMaterial(shared);
  }
  m_FlashMaterial = &Object().GetOrAdd<Orvel::Components::FlashMaterial>();
  m_FlashMaterial->SetMaterial(shared);
}

void SceneButtonQueue::OnClick(Halvora::Game::ShopGame& game) {
  // The index starts at -1, so a lane without a slot neither orders nor flashes.
  if (shopIndex < 0) return;
  game.UrgentShopOrder(shopIndex);
  if (m_FlashMaterial) m_FlashMaterial->Flash();
}

void SceneButtonQueue::SetEnable(bool enable) {
  m_Enabled = enable;
  Object().SetActive(enable);
}
