/*
 * Keeps the store keepers by island and answers lookups on them. `Load` fills the first island's
 * collection from the player's data and completes it from the keeper table. An island without a
 * collection gives null or an empty list, so lookups do not create one.
 */
#include "progression/keepers/MagicStoreKeeperCompoment.h"

#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "platform/framework/data/DataTableStore.h"

namespace Halvora {

void MagicStoreKeeperCompoment::Load() {
  const IslandData& island = GameEntry::playerData->FirstIsland();
  auto& collection = m_IslandMagicStoreKeepers[island.islandId];
  // The saved keepers go in before the table is walked, since the loop tells by `GetById` which
  // rows still lack a keeper. A saved keeper stays and gets its character row; a missing one is
  // built from the table.
  collection.UpdateStoreKeepers(island.magicStoreKeepers);

  const auto& tables = GameEntry::DataTable();
  for (const DRMagicStoreKeeper& row : tables.GetDataTable<DRMagicStoreKeeper>()->Rows()) {
    const auto* charactor = tables.GetDataRow<DRCharactor>(row.CharactorId());
    if (const Keeper saved = collection.GetById(row.Id())) {
      saved->SetCharactor(charactor);
    } else {
      collection.Add(std::make_shared<MagicStoreKeeperData>(row, charactor, 0));
    }
  }
}

MagicStoreKeeperDataCollection* MagicStoreKeeperCompoment::GetIslandMagicStoreKeeperCollection(int islandId) {
  const auto found = m_IslandMagicStoreKeepers.find(islandId);
  return found == m_IslandMagicStoreKeepers.end() ? nullptr : &found->second;
}

auto MagicStoreKeeperCompoment::GetIslandMagicStoreKeeper(int islandId) const -> std::vector<Keeper> {
  const auto found = m_IslandMagicStoreKeepers.find(islandId);
  return found == m_IslandMagicStoreKeepers.end() ? std::vector<Keeper>() : found->second.GetList();
}

auto MagicStoreKeeperCompoment::GetStoreKeeperByShopIndex(int shopIndex, int islandId) const -> Keeper {
  const auto found = m_IslandMagicStoreKeepers.find(islandId);
  return found == m_IslandMagicStoreKeepers.end() ? nullptr : found->second.GetByShopIndex(shopIndex);
}

bool MagicStoreKeeperCompoment::MagicCanUpgrade(const IslandData& island) const {
  constexpr int WorthwhilePrestige = 100;
  // Enough beans decide the answer alone, before the keepers are looked at.
  if (island.CurrentMagicBean() >= WorthwhilePrestige) return true;

  const std::vector<Keeper> keepers = GetIslandMagicStoreKeeper(island.islandId);
  const auto affordable = [&](std::size_t i) { return keepers[i]->UpgradeCost() < island.Reputation(); };
  std::size_t next = 0;
  for (std::size_t i = 0; i < keepers.size(); ++i) {
    if (!keepers[i]->Unlocked()) continue;
    if (affordable(i)) return true;
    // After the loop this is the index behind the last unlocked keeper: with 0 and 1 unlocked it
    // is 2, and with none unlocked it stays 0.
    next = i + 1;
  }
  return next + 1 < keepers.size() && affordable(next);
}

}  // namespace Halvora
