// What the achievements count of the island game's events.
#include "progression/achievements/AchievementComponent.h"

#include <optional>

#include "simulation/game/ShopGame.h"
#include "simulation/game/ShopGameEvents.h"
#include "simulation/ship/MortgageManager.h"

namespace Halvora {
namespace {

using namespace Game;

// Tries the event classes from the top, and the first match decides the type and amount. Upgrades
// count the level or value carried by the event, so an `UpgradeManagerEventArgs` for a manager at
// level 7 gives 7, not 1. An event of another class gives nothing, which `OnEvent` takes as
// nothing to count.
std::optional<CountedEvent> Counted(const ShopGameEventArgs& args) {
  if (const auto* e = dynamic_cast<const MoneyChangedEventArgs*>(&args))
    return CountedEvent{AchievementType::CollectMoney, e->money.Value()};
  if (const auto* e = dynamic_cast<const UpgradeCounterEventArgs*>(&args))
    return CountedEvent{AchievementType::UpgradeCounter, static_cast<double>(e->value)};
  if (const auto* e = dynamic_cast<const UnlockCounterEventArgs*>(&args))
    return CountedEvent{AchievementType::UnlockCounter, static_cast<double>(e->value)};
  if (const auto* e = dynamic_cast<const UnlockDirectorEventArgs*>(&args))
    return CountedEvent{AchievementType::UnlockDirector, static_cast<double>(e->value)};
  if (const auto* e = dynamic_cast<const UpgradeManagerEventArgs*>(&args))
    return CountedEvent{AchievementType::UpgradeManager, static_cast<double>(e->manager.Level())};
  if (const auto* e = dynamic_cast<const PrestigeEventArgs*>(&args))
    return CountedEvent{AchievementType::Prestige, e->value};
  if (dynamic_cast<const ShopGameEventUrgentOrder*>(&args))
    return CountedEvent{AchievementType::ServiceCustomer};
  return std::nullopt;
}

}  // namespace

// Without a running game the result is 0, the number under which the achievements of all islands
// are kept, so it stands for no particular island.
int AchievementComponent::GameIslandId() {
  return ShopGame::CurrentGame ? ShopGame::CurrentGame->IslandId() : 0;
}

void AchievementComponent::OnEvent(ShopGame& sender, const ShopGameEventArgs& args) {
  // The `CountedEvent` argument selects the overload that delivers to the achievements; the
  // event's own island goes along for when no island game runs.
  if (const auto counted = Counted(args)) OnEvent(&sender, *counted, args.IslandId);
}

}  // namespace Halvora
