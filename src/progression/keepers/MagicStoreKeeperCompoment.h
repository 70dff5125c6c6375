#pragma once

#include <map>
#include <vector>

#include "platform/framework/core/FrameworkComponent.h"
#include "progression/keepers/MagicStoreKeeperDataCollection.h"

namespace Halvora {

class IslandData;

/// Holds each island's magic store keepers.
class MagicStoreKeeperCompoment final : public Framework::FrameworkComponent {
 public:
  using Keeper = MagicStoreKeeperDataCollection::Keeper;

  /// Builds the first island's collection: the keepers of the player's record, then the table's others,
  /// locked. The tables and the record must be loaded.
  void Load();

  /// Null, or empty, for an island without a collection.
  MagicStoreKeeperDataCollection* GetIslandMagicStoreKeeperCollection(int islandId);
  std::vector<Keeper> GetIslandMagicStoreKeeper(int islandId) const;
  Keeper GetStoreKeeperByShopIndex(int shopIndex, int islandId) const;

  /// Whether the island's beans are worth a look: a prestige would give 100, or the banked ones exceed the
  /// cost of an unlocked keeper or of the next locked one.
  bool MagicCanUpgrade(const IslandData& island) const;

 private:
  std::map<int, MagicStoreKeeperDataCollection> m_IslandMagicStoreKeepers;
};

}  // namespace Halvora
