/*
 * Checks the ship that collects the shops' money, in the running island game. The tests let game
 * time pass until the ship reaches the state they need, then look at its load, the island's money
 * and the saved record. Deposits and upgrades are followed through the game's event listener,
 * whose handlers fill local lists.
 */
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "foundation/startup/GameEntry.h"
#include "simulation/game/IslandFixture.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/shop/Shop.h"

namespace Halvora::Game {
namespace {

using Ship = IslandFixture;

// A till larger than the hold fills it, and the ship goes home full without visiting the next shop.
TEST_F(Ship, AFullHoldGoesHomeAndIsPaidIn) {
  MortgageManager& ship = *Game().Manager();
  ship.Data().SetLevel(1);
  Shop& shop = *Game().GetShopByIndex(0);
  const Money capacity = ship.Capacity();
  std::vector<double> deposits;
  const auto events = Game().eventListener.Connect([&](ShopGame&, const ShopGameEventArgs& e) {
    // The event carries the amount paid in, not the new balance, so the list holds one entry for
    // each deposit.
    if (const auto* money = dynamic_cast<const MoneyChangedEventArgs*>(&e))
      deposits.push_back(money->money.Value());
  });
  // The tour under way ends first; the next one starts at the first shop.
  ASSERT_TRUE(RunUntil([&] { return !deposits.empty(); }, 120));
  // Three times the hold: one part is taken aboard, and at least two must stay in the till.
  shop.ShopData().money.SetValue(capacity.Value() * 3);
  ASSERT_TRUE(RunUntil([&] { return deposits.size() == 2; }, 120));
  EXPECT_DOUBLE_EQ(deposits[1], capacity.Value());
  EXPECT_GE(shop.CasherMoney().Value(), capacity.Value() * 2);
  EXPECT_EQ(ship.Load().Value(), 0);
}

// The game may end between a collection and the unloading; the load must not go with it.
TEST_F(Ship, ASaveCountsTheLoadOnBoardAsHome) {
  MortgageManager& ship = *Game().Manager();
  // Stops with money on board, between a collection and the unloading.
  ASSERT_TRUE(RunUntil([&] { return ship.Load() > 0; }, 60));
  const double money = Game().GetMoney().Value(), load = ship.Load().Value();
  // The save adds the load to the stored money but must leave the running game alone; otherwise
  // the ship would pay the same load in again when it gets home.
  GameEntry::SavePlayerData();
  const auto saved = nlohmann::json::parse(m_Preferences.GetString("PlayerData"));
  EXPECT_DOUBLE_EQ(saved["islandList"][0]["money"]["value"].get<double>(), money + load);
  EXPECT_EQ(Game().GetMoney().Value(), money);
  EXPECT_EQ(ship.Load().Value(), load);
}

TEST_F(Ship, UpgradingSeveralLevelsRaisesOneEvent) {
  MortgageManager& ship = *Game().Manager();
  std::vector<int> gained;
  const auto events = Game().eventListener.Connect([&](ShopGame&, const ShopGameEventArgs& e) {
    if (const auto* up = dynamic_cast<const UpgradeManagerEventArgs*>(&e)) gained.push_back(up->value);
  });
  const int level = ship.Level();
  // Without money the upgrade is refused. With far more than enough, only the target decides: the
  // present level or a lower one is refused as well.
  Game().GetMoney().SetValue(0);
  EXPECT_FALSE(ship.Upgrade(level + 3));
  Game().GetMoney().SetValue(1e300);
  EXPECT_FALSE(ship.Upgrade(level));
  EXPECT_FALSE(ship.Upgrade(level - 1));
  EXPECT_TRUE(ship.Upgrade(level + 3));
  // The refused calls raise no event, and the three levels gained arrive as one event with the
  // value 3.
  EXPECT_EQ(gained, std::vector<int>{3});
  EXPECT_EQ(ship.Level(), level + 3);
}

TEST_F(Ship, ATurboHalvesLegsAndCollectionsButNotUnloading) {
  MortgageManager& ship = *Game().Manager();
  const float leg = ship.MoveDurationPerShop(), collect = ship.CollectDuration();
  ship.SetTurbo();
  EXPECT_TRUE(ship.turbo());
  EXPECT_FLOAT_EQ(ship.MoveDurationPerShop(), leg / 2);
  EXPECT_FLOAT_EQ(ship.CollectDuration(), collect / 2);
  EXPECT_FLOAT_EQ(ship.GoHomeSpeed(), 36);
  // The record keeps the full collection time; the ship applies the halving when asked for the
  // duration.
  EXPECT_FLOAT_EQ(ship.Data().CollectTime(), collect);
}

}  // namespace
}  // namespace Halvora::Game
