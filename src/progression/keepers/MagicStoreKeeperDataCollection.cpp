/*
 * Keeps the keepers together with running sums of what the unlocked ones add, so that price
 * queries need no walk over the list. `Add` extends the sums by one keeper, while `Update`
 * rebuilds them from the whole list.
 */
#include "progression/keepers/MagicStoreKeeperDataCollection.h"

#include <algorithm>

#include "foundation/records/CommodityData.h"

namespace Halvora {

void MagicStoreKeeperDataCollection::UpdateStoreKeepers(std::vector<Keeper> keepers) {
  m_Keepers.clear();
  // With the list empty this only zeroes the sums, which `Add` then builds up again; otherwise the
  // old keepers would still count.
  Update();
  for (Keeper& keeper : keepers) Add(std::move(keeper));
}

bool MagicStoreKeeperDataCollection::Add(Keeper keeper) {
  if (!keeper || GetById(keeper->Id())) return false;
  AddKeeperAddition(*keeper);
  m_Keepers.push_back(std::move(keeper));
  return true;
}

void MagicStoreKeeperDataCollection::Update() {
  m_TotalAddition = 0;
  m_CommodityPriceAddition.clear();
  for (const Keeper& keeper : m_Keepers) AddKeeperAddition(*keeper);
}

MagicStoreKeeperDataCollection::Keeper MagicStoreKeeperDataCollection::GetById(int id) const {
  const auto found = std::ranges::find(m_Keepers, id, &MagicStoreKeeperData::Id);
  return found == m_Keepers.end() ? nullptr : *found;
}

MagicStoreKeeperDataCollection::Keeper MagicStoreKeeperDataCollection::GetByShopIndex(int index) const {
  const auto found = std::ranges::find(m_Keepers, index, &MagicStoreKeeperData::ShopIndex);
  return found == m_Keepers.end() ? nullptr : *found;
}

float MagicStoreKeeperDataCollection::GetAddition(const CommodityData& commodityData) const {
  const auto factor = m_CommodityPriceAddition.find(commodityData.CommodityId());
  // Turns the factor into an added fraction: one keeper at level 2 has factor 9, so this returns
  // 8.
  return factor == m_CommodityPriceAddition.end() ? 0 : factor->second - 1;
}

void MagicStoreKeeperDataCollection::AddKeeperAddition(const MagicStoreKeeperData& keeper) {
  if (!keeper.Unlocked()) return;
  m_TotalAddition += keeper.Addition();
  m_CommodityPriceAddition[keeper.FavoriteCommodityId()] += keeper.CommodityAddition();
}

}  // namespace Halvora
