#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/amounts/Money.h"
#include "foundation/records/KeptEntry.h"
#include "foundation/records/ShopData.h"
#include "platform/engine/host/DateTime.h"
#include "progression/keepers/MagicStoreKeeperData.h"
#include "simulation/ship/MortgageManagerData.h"

namespace Halvora {

/// The lasting state of one island. Entities share the records of its shops, ship and keepers, so one that
/// a prestige replaces stays valid until its entity is hidden.
class IslandData {
 public:
  static constexpr int FirstIslandId = 1;
  /// The dish of the shop that every island begins with.
  static constexpr int StartingDishId = 1;
  /// For `Upgrade`: bank the beans that are due.
  static constexpr int CurrentBeans = -1;

  /// The banked magic beans.
  int Reputation() const { return reputation; }
  void SetReputation(int value) { reputation = value; }
  /// The beans that a prestige would give now, with the cards' bonus.
  int CurrentMagicBean() const;
  /// The money that has to be spent for the k-th bean.
  static double CalcMagicBeanCost(int k);
  /// Prestige: banks the beans and starts the island afresh at its next level. The keepers stay.
  void Upgrade(int addBean = CurrentBeans);

  /// Now, if the player has never left.
  Engine::DateTime LastLeaveTime() const;
  void SetLastLeaveTime(Engine::DateTime time) { leftAt = time; }
  /// How long ago the player left.
  Engine::TimeSpan LeaveTime() const;

  bool AddMagicStoreKeeper(std::shared_ptr<MagicStoreKeeperData> keeper);
  /// The profit addition of all unlocked keepers.
  float MagicStoreKeeperAddition() const;

  /// Null for a slot that is not open.
  std::shared_ptr<ShopData> GetShopData(int slot) const;
  /// The slot must be free.
  void AddShopData(int slot, std::shared_ptr<ShopData> shop);
  /// Opens the shop that every island begins with, unless slot 0 is taken.
  void AddStartingShop();
  /// The highest open slot. A shop counts once it knows its slot, which the starting shop learns from the
  /// map.
  int MaxUnlockShopIndex();
  /// Never lowers the highest slot.
  void UpdateMaxUnlockShopIndex();

  /// By building slot.
  std::map<int, std::shared_ptr<ShopData>> shops;
  Money money;
  int level = 1;
  int islandId = FirstIslandId;
  int reputation = 0;
  Engine::DateTime PromotionEndTime;
  /// Since the last prestige.
  Money MoneySpent;
  /// Tick 0 if the player has never left.
  Engine::DateTime leftAt;
  std::shared_ptr<Game::MortgageManagerData> manager = std::make_shared<Game::MortgageManagerData>();
  /// The unlocked ones.
  std::vector<std::shared_ptr<MagicStoreKeeperData>> magicStoreKeepers;
  /// The stored keepers that the keeper table does not know.
  std::vector<KeptEntry> unknownKeepers;
  /// The end of the last promotion that was running at a save, or -1.
  mutable std::int64_t savedPromotionEndTicks = -1;

 private:
  int m_MaxUnlockShopIndex = ShopData::NoSlot;
};

}  // namespace Halvora
