/*
 * Drops a box onto its plot, shakes it, then reports completion and hides it. Initialising copies
 * the data and places the box 20 units above the plot, showing builds one timed sequence for the
 * rest, and hiding kills that sequence.
 */
#include "simulation/shop/ShopBox.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/tween/Animator.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/framework/entity/EntityManager.h"

namespace Halvora::Game {

void ShopBox::OnInit(const Framework::UserData& userData) {
  if (const auto* data = Framework::As<ShopBoxData>(userData)) m_Data = *data;
  m_Animator = Object().GetBelow<Engine::Animator>();
  if (m_Data.Data) {
    Object().SetLocalPosition(m_Data.Data->InitPosition + Engine::Vec3(0, 20, 0));
    Object().SetLocalRotation(Engine::Euler({0, 90, 0}));
  }
}

void ShopBox::OnShow(const Framework::UserData&) {
  const float ground = m_Data.Data ? m_Data.Data->InitPosition.y : 0;
  const auto shake = [this](bool on) {
    if (m_Animator) m_Animator->Set("shake", on);
  };
  // The steps add up to 0.25 + 0.5 + 2.5 + 0.1 = 3.35 s before the final callback.
  m_OpenTweenSeq = Engine::Sequence(*this)
                       .Append(Engine::MoveY(*this, ground, 0.25f).SetEase(Engine::Ease::InQuad))
                       .AppendInterval(0.5f)
                       .AppendCallback([shake] { shake(true); })
                       .AppendInterval(2.5f)
                       .AppendCallback([shake] { shake(false); })
                       .AppendInterval(0.1f)
                       .AppendCallback([this] {
                         // Completion runs before the hide, while the box and its data are still
                         // in use.
                         if (m_Data.Complete) m_Data.Complete();
                         GameEntry::Entity().HideEntity(*this);
                       });
}

void ShopBox::OnHide(const Framework::UserData&) {
  // The sequence's callbacks hold `this`, so none may run once the box is hidden.
  m_OpenTweenSeq.Kill();
}

}  // namespace Halvora::Game
