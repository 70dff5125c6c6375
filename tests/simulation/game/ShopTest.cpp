#include <gmock/gmock.h>

#include "foundation/startup/GameEntry.h"
#include "progression/achievements/AchievementComponent.h"
#include "simulation/entity/CollectMoneyEffect.h"
#include "simulation/game/IslandFixture.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/shop/Shop.h"

namespace Halvora::Game {
namespace {

class ShopOnIsland : public IslandFixture {
 protected:
  Shop& First() { return *Game().GetShopByIndex(0); }
  int TillEvents() const { return m_TillEvents; }
  void CountTillEvents() {
    m_Connection = First().shopEventListener.Connect([this](const Shop::ShopEventArgs& e) {
      m_TillEvents += dynamic_cast<const Shop::MoneyChangedEventArgs*>(&e) != nullptr;
    });
  }

 private:
  int m_TillEvents = 0;
  Engine::Connection m_Connection;
};

TEST_F(ShopOnIsland, TheShipTakesNoMoreThanItsFreeCapacity) {
  CountTillEvents();
  First().ShopData().money.SetValue(0);
  EXPECT_EQ(First().DeliveryMoney(Money(100)).Value(), 0);
  EXPECT_EQ(TillEvents(), 0);
  First().ShopData().money.SetValue(250);
  EXPECT_EQ(First().DeliveryMoney(Money(100)).Value(), 100);
  EXPECT_EQ(First().CasherMoney().Value(), 150);
  EXPECT_EQ(First().DeliveryMoney(Money(1000)).Value(), 150);
  EXPECT_EQ(First().CasherMoney().Value(), 0);
  EXPECT_EQ(TillEvents(), 2);
}

TEST_F(ShopOnIsland, LevellingPaysTheDiscountedPriceAndCountsTheLevels) {
  Shop& shop = First();
  std::vector<int> gained;
  const auto events = Game().eventListener.Connect([&](ShopGame&, const ShopGameEventArgs& e) {
    if (const auto* up = dynamic_cast<const UpgradeCounterEventArgs*>(&e)) gained.push_back(up->value);
  });
  Game().GetMoney().SetValue(0);
  EXPECT_FALSE(shop.Upgrade());
  EXPECT_FALSE(shop.Upgrade(shop.Level()));
  Game().GetMoney().SetValue(1e9);
  const Money price = shop.GetUpgradePrice(shop.Level() + 3);
  const int level = shop.Level();
  EXPECT_TRUE(shop.Upgrade(level + 3));
  EXPECT_TRUE(shop.Upgrade());
  EXPECT_EQ(shop.Level(), level + 4);
  EXPECT_EQ(gained, (std::vector<int>{3, 1}));
  EXPECT_LT(Game().GetMoney().Value(), 1e9 - price.Value());
  EXPECT_GT(shop.ProductSpeed().Value(), 0);
  EXPECT_DOUBLE_EQ(Game().ProductSpeed().Value(), shop.ProductSpeed().Value());
}

TEST_F(ShopOnIsland, TheIslandsEventsCountTowardsTheAchievements) {
  const auto value = [](AchievementType kind) {
    for (IAchievement* achievement : GameEntry::Achievement().GetAchievementList(1)) {
      if (achievement->Type() == kind) return achievement->State().Value;
    }
    return -1.0;
  };
  const double levels = value(AchievementType::UpgradeCounter);
  const double collected = value(AchievementType::CollectMoney);
  ASSERT_GE(levels, 0);
  Game().GetMoney().SetValue(1e9);
  ASSERT_TRUE(First().Upgrade(First().Level() + 3));
  Game().AddMoney(Money(5000));
  EXPECT_EQ(value(AchievementType::UpgradeCounter), levels + 3);
  EXPECT_EQ(value(AchievementType::CollectMoney), collected + 5000);
}

TEST_F(ShopOnIsland, PricesFollowTheLevelNotTheOrdersAlreadyMade) {
  Shop& shop = First();
  const Money atOne = shop.GetLevelCommodityPrice(1);
  EXPECT_DOUBLE_EQ(shop.GetLevelCommodityPrice(2).Value(), atOne.Value() * 2);
  EXPECT_DOUBLE_EQ(shop.GetLevelCommodityPrice(50).Value(), atOne.Value() * 50 * 5);
  EXPECT_DOUBLE_EQ(shop.CasherHeapFullValue().Value(), shop.CommodityPrice().Value() * 13);
}

TEST(CollectMoneyEffect, ShowsTheShareOfItsNotes) {
  Engine::World world;
  Engine::SceneObject& heap = world.Root().CreateChild("money");
  for (int i = 0; i < 10; ++i) heap.CreateChild("note");
  auto& effect = heap.Add<CollectMoneyEffect>();
  world.RunFrame();
  const std::pair<float, int> cases[] = {{0, 0}, {0.01f, 1}, {0.5f, 5}, {1, 10}, {1.7f, 10}, {-1, 0}};
  for (const auto& [progress, shown] : cases) {
    effect.SetProgress(progress);
    world.RunFrame();
    EXPECT_EQ(effect.ShownCount(), shown) << progress;
    int active = 0;
    for (const auto& note : heap.Children()) active += note->Active();
    EXPECT_EQ(active, shown) << progress;
  }
}

}  // namespace
}  // namespace Halvora::Game
