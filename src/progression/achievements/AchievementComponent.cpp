#include "progression/achievements/AchievementComponent.h"

#include "simulation/game/ShopGameEvents.h"

namespace Halvora {

void AchievementComponent::OnEvent(Game::ShopGame&, const Game::ShopGameEventArgs& e) {
  ++m_EventCounts[e.EventId()];
}

int AchievementComponent::EventCount(Game::ShopGameEventId id) const {
  const auto found = m_EventCounts.find(id);
  return found == m_EventCounts.end() ? 0 : found->second;
}

}  // namespace Halvora
