/*
 * Places the amount in front of the shown position, lifts it with two tweens and counts the time
 * until it asks the entity manager to hide it. OnShow resets that clock, so each showing gets its
 * full second.
 */
#include "simulation/entity/BillMoneyText.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/render/SceneText.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/framework/entity/EntityManager.h"

namespace Halvora::Game {

void BillMoneyText::OnInit(const Framework::UserData&) {
  text = Object().GetBelow<Engine::SceneText>();
}

void BillMoneyText::OnShow(const Framework::UserData& userData) {
  const auto* data = Framework::As<BillMoneyTextData>(userData);
  if (!data) return;
  // A zero vector has no direction to normalize, so +z stands in for it.
  const Engine::Vec3 forward =
      glm::length(data->forward) > 0 ? glm::normalize(data->forward) : Engine::Vec3(0, 0, 1);
  const Engine::Vec3 at = data->ShowPosition + Engine::Vec3(0, 1, 0) + forward;
  Object().SetPosition(at);
  Object().SetForward(forward);
  m_ShowTime = 0;
  // With ShowPosition at height 0 and a level `forward`, the text starts at 1, rises to 2.5 in 0.5
  // s and sinks to 2 in another 0.2 s, which leaves about 0.3 s at rest before it is hidden.
  Engine::MoveY(*this, data->ShowPosition.y + 2.5f, 0.5f).OnComplete([this] {
    Engine::MoveY(*this, Object().Position().y - 0.5f, 0.2f);
  });
  if (text) text->SetContent(data->money.ToFormatString());
}

void BillMoneyText::OnUpdate(float elapseSeconds, float) {
  m_ShowTime += elapseSeconds;
  if (m_ShowTime > 1.0f) GameEntry::Entity().HideEntity(*this);
}

}  // namespace Halvora::Game
