/*
 * Checks the keepers of one island: what their levels cost, how their additions combine, and how
 * they survive a save. The collection is filled from the player record and the keeper component,
 * and its totals are brought up to date by Update(), which a test either ties to the level event
 * or calls itself after changing levels.
 */
#include <limits>

#include "foundation/records/RecordsFixture.h"

namespace Halvora {
namespace {

class Keepers : public RecordsFixture {
 protected:
  // Loads the record before the keepers, as the saved ones come from it. It is static because it
  // initialises a member, and tests call it again to act out a restart.
  static MagicStoreKeeperDataCollection& Start() {
    GameEntry::LoadPlayerData();
    GameEntry::MagicStoreKeeper().Load();
    return *GameEntry::MagicStoreKeeper().GetIslandMagicStoreKeeperCollection(1);
  }

  MagicStoreKeeperDataCollection& m_Keepers = Start();
};

TEST_F(Keepers, CostsAndAdditionsGrowWithTheLevel) {
  MagicStoreKeeperData& keeper = *m_Keepers.GetById(1);
  const auto connection = keeper.OnLevelUp.Connect([&](auto&, int) { m_Keepers.Update(); });
  const ShopData favourite(3);
  EXPECT_EQ(m_Keepers.GetById(2)->UpgradeCost(), 10);
  EXPECT_EQ(m_Keepers.TotalAddition(), 0);
  EXPECT_TRUE(keeper.Unlock());
  EXPECT_FALSE(keeper.Unlock());

  // The rows are levels 1 to 5. The factor triples with each level, and GetAddition() returns it
  // less 1. From the third row on a cost is the sum of the two before it: 15 + 25 = 40.
  for (const auto& [cost, addition, factor] :
       {std::tuple{15, 0.1f, 3}, {25, 0.15f, 9}, {40, 0.3f, 27}, {65, 0.5f, 81}, {105, 0.85f, 243}}) {
    EXPECT_EQ(keeper.UpgradeCost(), cost);
    EXPECT_FLOAT_EQ(m_Keepers.TotalAddition(), addition);
    EXPECT_EQ(1 + m_Keepers.GetAddition(*favourite.commodityData), factor);
    keeper.Upgrade();
  }
}

TEST_F(Keepers, TheCostNeverFalls) {
  MagicStoreKeeperData& keeper = *m_Keepers.GetById(1);
  while (keeper.Level() < 100) {
    const int cost = keeper.UpgradeCost();
    keeper.Upgrade();
    // Equal costs are allowed because the cost stops at the largest int instead of overflowing.
    ASSERT_GE(keeper.UpgradeCost(), cost) << "level " << keeper.Level();
  }
  EXPECT_EQ(keeper.UpgradeCost(), std::numeric_limits<int>::max());
}

TEST_F(Keepers, KeepersOfOneDishAddTheirFactors) {
  m_Keepers.GetById(1)->Unlock();
  m_Keepers.GetById(2)->Unlock();
  m_Keepers.GetById(2)->Upgrade();
  m_Keepers.Update();
  // Factors are summed before the 1 is taken off: 3 for keeper 1 at level 1 and 9 for keeper 2 at
  // level 2 give 3 + 9 - 1 = 11.
  EXPECT_EQ(m_Keepers.GetAddition(*ShopData(3).commodityData), 11);
  EXPECT_EQ(m_Keepers.GetAddition(*ShopData(1).commodityData), 0);
}

TEST_F(Keepers, SavedKeepersComeFirstAndGoOnBeingSaved) {
  m_Keepers.GetById(2)->Unlock();
  GameEntry::playerData->FirstIsland().AddMagicStoreKeeper(m_Keepers.GetById(2));
  GameEntry::SavePlayerData();
  // This keeper came out of the record and is not added to it again, yet its upgrade must be in
  // the next save.
  Start().GetById(2)->Upgrade();
  GameEntry::SavePlayerData();

  std::vector<std::pair<int, int>> levels;
  for (const auto& keeper : Start().GetList()) {
    levels.emplace_back(keeper->Id(), keeper->Level());
    EXPECT_NE(keeper->Charactor(), nullptr);
  }
  EXPECT_EQ(levels, (std::vector<std::pair<int, int>>{{2, 2}, {1, 0}, {3, 0}}));
  EXPECT_FLOAT_EQ(m_Keepers.TotalAddition(), 0.25f);
}

TEST_F(Keepers, BeansAreWorthALookOnceTheyExceedTheNextCost) {
  IslandData& island = GameEntry::playerData->FirstIsland();
  // The cost is 10 and has to be exceeded, so 10 beans are too few and 11 are enough.
  island.SetReputation(10);
  EXPECT_FALSE(GameEntry::MagicStoreKeeper().MagicCanUpgrade(island));
  island.SetReputation(11);
  EXPECT_TRUE(GameEntry::MagicStoreKeeper().MagicCanUpgrade(island));
  m_Keepers.GetById(2)->Unlock();
  EXPECT_FALSE(GameEntry::MagicStoreKeeper().MagicCanUpgrade(island));
}

}  // namespace
}  // namespace Halvora
