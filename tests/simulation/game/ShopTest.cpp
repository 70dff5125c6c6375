/*
 * Checks a single shop from several sides: emptying its till into the ship, levelling and pricing,
 * the amounts shown on screen, and its share in the achievements. The island tests use the first
 * shop of a running island, set its money directly and watch the events that follow. The last two
 * tests need no island: they build a small heap of notes in a bare world and run frames so that
 * CollectMoneyEffect can update it.
 */
#include <gmock/gmock.h>

#include "foundation/startup/GameEntry.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ParticleSystem.h"
#include "progression/achievements/AchievementComponent.h"
#include "simulation/camera/TouchCamera.h"
#include "simulation/entity/CollectMoneyEffect.h"
#include "simulation/game/IslandFixture.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/shop/Shop.h"

namespace Halvora::Game {
namespace {

// Adds short access to the first shop and a count of its till events, which starts only once
// CountTillEvents() has been called.
class ShopOnIsland : public IslandFixture {
 protected:
  // Looks the shop up on each call and does not check for null, so slot 0 must hold a shop.
  Shop& First() { return *Game().GetShopByIndex(0); }
  int TillEvents() const { return m_TillEvents; }
  void CountTillEvents() {
    // The connection is a member because the listener has to outlast this method; it writes to the
    // fixture through this.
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
  // An empty till gives 0 and raises no event, so listeners are not woken for nothing.
  EXPECT_EQ(First().DeliveryMoney(Money(100)).Value(), 0);
  EXPECT_EQ(TillEvents(), 0);
  First().ShopData().money.SetValue(250);
  // The argument is the room left on the ship, and the smaller of room and till is moved. From
  // 250, room for 100 leaves 150; room for 1000 then takes just those 150.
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
  // A target equal to the current level is no upgrade and is refused.
  EXPECT_FALSE(shop.Upgrade(shop.Level()));
  Game().GetMoney().SetValue(1e9);
  // The price covers all the steps up to the target level, and is read before the purchase because
  // it depends on the current level.
  const Money price = shop.GetUpgradePrice(shop.Level() + 3);
  const int level = shop.Level();
  EXPECT_TRUE(shop.Upgrade(level + 3));
  EXPECT_TRUE(shop.Upgrade());
  EXPECT_EQ(shop.Level(), level + 4);
  // One purchase raises one event carrying the number of levels gained, not one event per level.
  EXPECT_EQ(gained, (std::vector<int>{3, 1}));
  // Strictly less, because the single level bought after the three has its own price.
  EXPECT_LT(Game().GetMoney().Value(), 1e9 - price.Value());
  EXPECT_GT(shop.ProductSpeed().Value(), 0);
  // With one shop open, the island's speed is that shop's speed.
  EXPECT_DOUBLE_EQ(Game().ProductSpeed().Value(), shop.ProductSpeed().Value());
}

// The amount that rises from the counter as a visitor pays stays clear of the till's amount above the dish,
// on the screen, in every style of the shop and for the whole second that it shows.
TEST_F(ShopOnIsland, ABillRisesClearOfTheTill) {
  Engine::Camera* camera = Game().touchCamera()->BindedCamera();
  ASSERT_TRUE(camera);
  // Pixels per world unit: the orthographic size is half the visible height. A size of 10 on a
  // screen 1920 high gives 1920 / 20 = 96.
  const float unit = m_World.ScreenSize().y / (2 * camera->OrthoSize());
  // Two centres this far apart vertically cannot overlap: (1.3 + 1.45) / 2 = 1.375 units, or 132
  // pixels at 96 per unit.
  const float apart = (1.3f + 1.45f) / 2 * unit;  // half the heights of the two texts, on the screen
  const auto named = [](Engine::SceneObject& root, std::string_view name) {
    std::vector<Engine::SceneObject*> found;
    root.Walk(Engine::Among::Active, [&](Engine::SceneObject& object) {
      if (object.Name() == name) found.push_back(&object);
    });
    return found;
  };
  for (int style = 0; style < 3; ++style) {
    First().UpdateModel(style, false);
    m_World.RunFor(0.5f);
    const auto tills = named(First().Object(), "till");
    // Exactly one active till also proves that the previous style's model is out of sight.
    ASSERT_EQ(tills.size(), 1u) << "style " << style;
    First().ReceiveMoney(Money(10));
    int seen = 0;
    // Steps frame by frame a little past the second that the bill shows, so its whole rise is
    // measured.
    for (float t = 0; t < 1.2f; t += 1 / 60.0f) {
      m_World.RunFor(1 / 60.0f);
      const Engine::Vec2 till = camera->WorldToScreen(tills[0]->Position());
      for (Engine::SceneObject* bill : named(m_World.Root(), "bill_money")) {
        const Engine::Vec2 text = camera->WorldToScreen(bill->Find("pop/text")->Position());
        EXPECT_GE(std::abs(till.y - text.y), apart) << "style " << style << " at " << t << " s";
        ++seen;
      }
    }
    // Guards against an empty pass: if no bill were found, the distance check above would not run
    // at all.
    EXPECT_GT(seen, 30) << "style " << style;
  }
}

TEST_F(ShopOnIsland, TheIslandsEventsCountTowardsTheAchievements) {
  const auto value = [](AchievementType kind) {
    for (IAchievement* achievement : GameEntry::Achievement().GetAchievementList(1)) {
      if (achievement->Type() == kind) return achievement->State().Value;
    }
    // No achievement of this kind gives -1, which the assertion on levels below tells apart from a
    // true count of 0.
    return -1.0;
  };
  const double levels = value(AchievementType::UpgradeCounter);
  const double collected = value(AchievementType::CollectMoney);
  ASSERT_GE(levels, 0);
  Game().GetMoney().SetValue(1e9);
  ASSERT_TRUE(First().Upgrade(First().Level() + 3));
  Game().AddMoney(Money(5000));
  EXPECT_EQ(value(AchievementType::UpgradeCounter), levels + 3);
  // Only the 5000 passed to AddMoney() count as collected; the 1e9 set directly does not.
  EXPECT_EQ(value(AchievementType::CollectMoney), collected + 5000);
}

TEST_F(ShopOnIsland, PricesFollowTheLevelNotTheOrdersAlreadyMade) {
  Shop& shop = First();
  const Money atOne = shop.GetLevelCommodityPrice(1);
  EXPECT_DOUBLE_EQ(shop.GetLevelCommodityPrice(2).Value(), atOne.Value() * 2);
  // The price grows with the level, and by level 50 a further factor of five applies: 50 * 5 = 250
  // times the price at level 1.
  EXPECT_DOUBLE_EQ(shop.GetLevelCommodityPrice(50).Value(), atOne.Value() * 50 * 5);
  EXPECT_DOUBLE_EQ(shop.CasherHeapFullValue().Value(), shop.CommodityPrice().Value() * 13);
}

TEST(CollectMoneyEffect, ShowsTheShareOfItsNotes) {
  Engine::World world;
  Engine::SceneObject& heap = world.Root().CreateChild("money");
  for (int i = 0; i < 10; ++i) heap.CreateChild("note");
  auto& effect = heap.Add<CollectMoneyEffect>();
  world.RunFrame();
  // With ten notes the share is rounded up, so 0.01 already shows one, and values outside 0 to 1
  // are clamped: 1.7 shows ten, -1 shows none.
  const std::pair<float, int> cases[] = {{0, 0}, {0.01f, 1}, {0.5f, 5}, {1, 10}, {1.7f, 10}, {-1, 0}};
  for (const auto& [progress, shown] : cases) {
    effect.SetProgress(progress);
    world.RunFrame();
    EXPECT_EQ(effect.ShownCount(), shown) << progress;
    // Counts the active children as well, so ShownCount() cannot claim more than is visible.
    int active = 0;
    for (const auto& note : heap.Children()) active += note->Active();
    EXPECT_EQ(active, shown) << progress;
  }
}

TEST(CollectMoneyEffect, PlaySendsNotesTowardsTheTillForTwoSeconds) {
  Engine::World world;
  auto& registry = Engine::ComponentRegistry::Current();
  // The component types must be registered before the text below is instantiated, since it refers
  // to them by name.
  Engine::RegisterEngineComponents(registry);
  registry.Add<CollectMoneyEffect>("CollectMoneyEffect");
  Engine::SceneObject& heap = Engine::Templates::Current().InstantiateText(R"(
    <Object name="money">
      <CollectMoneyEffect moneyEffect="MoneyEffect"/>
      <Object name="note"/>
      <Object name="MoneyEffect" active="false"><ParticleSystem rate="5"/></Object>
    </Object>)",
                                                                           world.Root());
  world.RunFrame();
  auto& effect = *heap.Get<CollectMoneyEffect>();
  Engine::SceneObject& burst = *heap.Find("MoneyEffect");
  effect.SetProgress(1);
  world.RunFrame();
  EXPECT_EQ(effect.ShownCount(), 1) << "the burst is no note";

  // The target lies four units from the burst along negative z, so its forward vector must be (0,
  // 0, -1), and the dot product of two equal unit vectors is 1.
  effect.Play(burst.Position() + Engine::Vec3(0, 0, -4), 1.5f);
  EXPECT_TRUE(burst.Active());
  EXPECT_TRUE(burst.Get<Engine::ParticleSystem>()->IsPlaying());
  EXPECT_NEAR(glm::dot(burst.Forward(), Engine::Vec3(0, 0, -1)), 1, 1e-4) << "it faces the till";
  world.RunFor(1.9f);
  EXPECT_TRUE(burst.Active());
  // 1.9 + 0.2 = 2.1 seconds brackets the end at two seconds from both sides.
  world.RunFor(0.2f);
  EXPECT_FALSE(burst.Active());
}

}  // namespace
}  // namespace Halvora::Game
