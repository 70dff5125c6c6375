/*
 * Defines the records that `ShopGame` hands to its listeners, one type for each kind of event. A
 * shared base carries the game and the island, and a template in between ties each record type to
 * its id. Listeners receive the base by reference and either switch on the id or cast to the type.
 * Several records refer to the sender's objects instead of copying them, so a listener that needs
 * such a value later must copy it during delivery.
 */
#pragma once

#include "foundation/amounts/Money.h"

namespace Halvora {
class CommodityData;
class ShopData;
}  // namespace Halvora

namespace Halvora::Game {

class MortgageManager;
class ShopGame;

enum class ShopGameEventId {
  // What the plain base record answers; no derived record here uses it.
  UNKNOWN = 0,
  MoneyChanged = 1,
  UpgradeCounter = 2,
  UnlockCounter = 3,
  UnlockDirector = 4,
  UpgradeManager = 5,
  Prestige = 6,
  SolicitVisitor = 7,
  UrgentOrder = 8,
  ProfitSpeedChanged = 9,
  ReputationChanged = 10,
  CommodityResearch = 11,
  ProfitDouble = 12,
};

/// What happened on the island; listeners tell the records apart by `EventId` or by type.
struct ShopGameEventArgs {
  ShopGameEventArgs() = default;
  explicit ShopGameEventArgs(ShopGame& game);
  // Virtual so that a listener can cast the base to a record type and a record can be destroyed
  // through the base.
  virtual ~ShopGameEventArgs() = default;
  virtual ShopGameEventId EventId() const { return ShopGameEventId::UNKNOWN; }

  // Stays null, with island 0, in a default-built record, so check it before use unless the sender
  // is known.
  ShopGame* game = nullptr;
  int IslandId = 0;
};

// A new event needs an enum value and a struct derived from this with that value; the override
// then cannot disagree with the type.
template <ShopGameEventId Id>
struct ShopGameEventOf : ShopGameEventArgs {
  using ShopGameEventArgs::ShopGameEventArgs;
  ShopGameEventId EventId() const override { return Id; }
};

/// `money` is the caller's own amount, valid only while the event is delivered.
struct MoneyChangedEventArgs final : ShopGameEventOf<ShopGameEventId::MoneyChanged> {
  MoneyChangedEventArgs(ShopGame& game, const Money& money) : ShopGameEventOf(game), money(money) {}
  const Money& money;
};
struct UpgradeCounterEventArgs final : ShopGameEventOf<ShopGameEventId::UpgradeCounter> {
  UpgradeCounterEventArgs(ShopGame& game, int value) : ShopGameEventOf(game), value(value) {}
  int value;
};
struct UnlockCounterEventArgs final : ShopGameEventOf<ShopGameEventId::UnlockCounter> {
  UnlockCounterEventArgs(ShopGame& game, ShopData& shopData) : ShopGameEventOf(game), shopData(shopData) {}
  // One shop per event, so a listener that counts unlocks can add this up.
  int value = 1;
  ShopData& shopData;
};
struct UnlockDirectorEventArgs final : ShopGameEventOf<ShopGameEventId::UnlockDirector> {
  UnlockDirectorEventArgs(ShopGame& game, int value) : ShopGameEventOf(game), value(value) {}
  int value;
};
struct UpgradeManagerEventArgs final : ShopGameEventOf<ShopGameEventId::UpgradeManager> {
  UpgradeManagerEventArgs(ShopGame& game, MortgageManager& manager, int fromLevel);
  int value;
  MortgageManager& manager;
};
struct PrestigeEventArgs final : ShopGameEventOf<ShopGameEventId::Prestige> {
  PrestigeEventArgs(ShopGame& game, float value) : ShopGameEventOf(game), value(value) {}
  float value;
};
struct SolicitVisitorEventArgs final : ShopGameEventOf<ShopGameEventId::SolicitVisitor> {
  using ShopGameEventOf::ShopGameEventOf;
};
struct ShopGameEventUrgentOrder final : ShopGameEventOf<ShopGameEventId::UrgentOrder> {
  using ShopGameEventOf::ShopGameEventOf;
};
struct ShopGameEventProfitSpeedChanged final : ShopGameEventOf<ShopGameEventId::ProfitSpeedChanged> {
  ShopGameEventProfitSpeedChanged(ShopGame& game, const Money& speed)
      : ShopGameEventOf(game), ProfitSpeed(speed) {}
  // `UpdateProfitSpeed` passes the game's own field here, so a kept reference would show later
  // speeds and not the one announced.
  const Money& ProfitSpeed;
};
struct ShopGameEventReputationChanged final : ShopGameEventOf<ShopGameEventId::ReputationChanged> {
  ShopGameEventReputationChanged(ShopGame& game, int value) : ShopGameEventOf(game), Reputation(value) {}
  int Reputation;
};
struct ShopGameEventCommodityResearch final : ShopGameEventOf<ShopGameEventId::CommodityResearch> {
  ShopGameEventCommodityResearch(ShopGame& game, CommodityData& data)
      : ShopGameEventOf(game), commodityData(data) {}
  CommodityData& commodityData;
};
struct DoubleProfitEventArgs final : ShopGameEventOf<ShopGameEventId::ProfitDouble> {
  // The flag comes first here, ahead of the game, unlike in the other records.
  DoubleProfitEventArgs(bool onOff, ShopGame& game) : ShopGameEventOf(game), onOff(onOff) {}
  bool onOff;
};

}  // namespace Halvora::Game
