/*
 * Turns a tap on the entrance into one solicited visitor, a sound and a flash. The flash component
 * is made at creation, and its material is chosen at start.
 */
#include "simulation/buttons/SceneButtonEntrance.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/util/SoundExtension.h"
#include "platform/engine/render/Model.h"
#include "simulation/game/ShopGame.h"
#include "ui/core/FlashMaterial.h"

void SceneButtonEntrance::OnCreate() {
  SceneButton::OnCreate();
  m_FlashMaterial = &Object().GetOrAdd<Orvel::Components::FlashMaterial>();
}

void SceneButtonEntrance::OnStart() {
  // The search ends at the first direct child that yields a model; if none does, the component
  // gets no material here.
  for (const auto& child : Object().Children()) {
    if (auto* model = child->GetBelow<Engine::Model>()) {
      m_FlashMaterial->SetMaterial(model->GetMaterial());
      return;
    }
  }
}

void SceneButtonEntrance::OnClick(Halvora::Game::ShopGame& game) {
  game.SolicitVisitor();
  Halvora::SoundExtension::PlaySound(GameEntry::Sound(), 104);
  if (m_FlashMaterial) m_FlashMaterial->Flash();
}
