#pragma once

#include <string>

#include "foundation/tables/DRCommodity.h"
#include "foundation/tables/DRMagicStoreKeeper.h"
#include "platform/engine/scene/Signal.h"
#include "progression/keepers/StoreKeeperData.h"

namespace Halvora {

/// Something whose level rises: `OnLevelUp` carries it and the number of levels gained.
template <class T>
class ILevelUpEvent {
 public:
  Engine::Signal<T&, int> OnLevelUp;

 protected:
  ~ILevelUpEvent() = default;
};

/// A keeper bought with gold bars, who raises every dish's price and most of all a favourite's.
class MagicStoreKeeperData final : public StoreKeeperData, public ILevelUpEvent<MagicStoreKeeperData> {
 public:
  MagicStoreKeeperData(const DRMagicStoreKeeper& config, const DRCharactor* charactor, int level);

  const DRMagicStoreKeeper& Config() const { return m_Config; }
  /// In the player's language.
  std::string Name() const;
  const std::string& NameColor() const { return m_Config.NameColor(); }
  const std::string& FavColor() const { return m_Config.FavColor(); }
  const std::string& FavName() const { return m_Config.FavName(); }
  int ShopIndex() const { return m_Config.ShopIndex(); }
  int FavoriteCommodityId() const { return m_Config.FavoriteCommodityId(); }
  /// Null for a keeper without one.
  const DRCommodity* FavoriteCommodity() const;

  /// The gold bars for the next level, or for unlocking. Costs saturate and are never negative.
  int UpgradeCost() const;
  /// Ten times the gold bars for the step that reaches `level`.
  int GetLevelUpgradeCost(int level) const { return CalcUpgradeCost(m_Config.UnlockCost() / 2, level); }
  static int CalcUpgradeCost(int baseCost, int level);

  /// The fraction added to every dish's price. A locked keeper reports that of level 1, but adds nothing.
  float Addition() const { return CalcLevelAddition(m_Config, m_Level); }
  float NextLevelAddition() const { return CalcLevelAddition(m_Config, m_Level + 1); }
  static float CalcLevelAddition(const DRMagicStoreKeeper& config, int level);

  /// The factor on the favourite dish's price.
  float CommodityAddition() const { return CalcLevelCommodityAddition(m_Level); }
  float CommodityAdditionNext() const { return CalcLevelCommodityAddition(m_Level + 1); }
  static float CalcLevelCommodityAddition(int level);

  bool Unlocked() const { return m_Level > 0; }
  /// False if the keeper is unlocked already. The caller pays first, here and for `Upgrade`.
  bool Unlock() { return !Unlocked() && Upgrade(); }
  bool Upgrade();

 private:
  const DRMagicStoreKeeper& m_Config;
};

}  // namespace Halvora
