#pragma once

#include <map>
#include <memory>
#include <vector>

#include "progression/Additions.h"
#include "progression/keepers/MagicStoreKeeperData.h"
#include "simulation/ship/IMortgageManagerAddition.h"

namespace Halvora {

/// One island's keepers, locked and unlocked, and the sums of their additions.
class MagicStoreKeeperDataCollection final : public IAddition,
                                             public ICommodityPriceAddition,
                                             public Game::IMortgageManagerAddition {
 public:
  using Keeper = std::shared_ptr<MagicStoreKeeperData>;

  explicit MagicStoreKeeperDataCollection(const std::vector<Keeper>& keepers = {}) {
    UpdateStoreKeepers(keepers);
  }

  /// Replaces all keepers.
  void UpdateStoreKeepers(std::vector<Keeper> keepers);
  /// Refuses null and an id that is present already.
  bool Add(Keeper keeper);
  /// Works the sums out again; due after every change of a keeper's level.
  void Update();

  /// In the order in which they were added.
  const std::vector<Keeper>& GetList() const { return m_Keepers; }
  /// The first that matches, or null.
  Keeper GetById(int id) const;
  Keeper GetByShopIndex(int index) const;

  float TotalAddition() const { return m_TotalAddition; }
  float Addition() const override { return m_TotalAddition; }
  float GetAddition(const CommodityData& commodityData) const override;
  float GetCapacityAddition() const override { return m_TotalAddition; }
  float GetMoveSpeedAddition() const override { return 0; }

 private:
  void AddKeeperAddition(const MagicStoreKeeperData& keeper);

  std::vector<Keeper> m_Keepers;
  float m_TotalAddition = 0;
  /// Price factors by dish id.
  std::map<int, float> m_CommodityPriceAddition;
};

}  // namespace Halvora
