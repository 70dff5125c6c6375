/*
 * Plays a simulated island and checks what the player would notice: money, plots, prestige,
 * promotion, offline earnings and the pace of visitors. The tests act through ShopGame and the
 * saved island record, let the world run for a while or until a condition holds, then read the
 * state back. Several effects, such as a bought plot turning into a shop, arrive some frames after
 * the call that starts them, which is why waits with a limit stand between action and check. Two
 * kinds of time are in play: the world's running time and the wall clock that absences and
 * promotion are measured against.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <ranges>

#include "foundation/amounts/Coin.h"
#include "foundation/records/ShopFieldData.h"
#include "foundation/tables/DRCharactor.h"
#include "platform/engine/host/DateTime.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/render/Camera.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/camera/TouchCamera.h"
#include "simulation/game/IslandFixture.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/shop/Shop.h"
#include "simulation/shop/ShopField.h"
#include "simulation/visitor/Visitor.h"

namespace Halvora::Game {
namespace {

using testing::ElementsAre;

TEST_F(IslandFixture, ANewIslandHasItsShipOneShopAndSevenPlots) {
  ASSERT_TRUE(ShopGame::CurrentGame);
  EXPECT_EQ(Game().State(), ShopGame::GameState::Play);
  EXPECT_TRUE(Game().Manager());
  EXPECT_EQ(Game().ShopList().size(), 1u);
  for (int slot = 1; slot < ShopGame::SlotCount; ++slot)
    EXPECT_TRUE(dynamic_cast<ShopField*>(Game().BuildingAt(slot)));
  // The plot on offer is the lowest unopened one, slot 1 here, because slot 0 already holds the
  // shop.
  EXPECT_EQ(Game().GetShopField()->PositionIndex(), 1);
  // Indices on either side of the valid slots give null instead of failing; 8 is the first index
  // past the last slot.
  EXPECT_EQ(Game().GetShopByIndex(-1), nullptr);
  EXPECT_EQ(Game().GetShopByIndex(8), nullptr);
  // Plots open strictly in order, so slot 2 stays shut until slot 1 has been bought.
  EXPECT_TRUE(Game().CanShopUnlock(1));
  EXPECT_FALSE(Game().CanShopUnlock(2));
  EXPECT_THAT(m_Log.Faults(), ElementsAre());
}

// Everything visitors pay reaches a till, and everything that leaves a till reaches the island's money.
TEST_F(IslandFixture, VisitorsPayAndTheShipDepositsWhatWasPaid) {
  Shop& shop = *Game().GetShopByIndex(0);
  Money paid, deposited;
  const auto tills = shop.shopEventListener.Connect([&](const Shop::ShopEventArgs& e) {
    // Till events also report money going out, so only positive amounts count as payments. Without
    // this test each collection by the ship would cancel part of what was paid.
    if (const auto* money = dynamic_cast<const Shop::MoneyChangedEventArgs*>(&e); money && money->money > 0) {
      paid.Add(money->money);
    }
  });
  const auto island = Game().eventListener.Connect([&](ShopGame&, const ShopGameEventArgs& e) {
    // This is the island's own MoneyChangedEventArgs, a different type from the one nested in
    // Shop, and it reports what reaches the player's money.
    if (const auto* money = dynamic_cast<const MoneyChangedEventArgs*>(&e)) deposited.Add(money->money);
  });
  const Money tillBefore = shop.CasherMoney();
  m_World.RunFor(120);
  EXPECT_GT(shop.OrderCompletedCount(), 10);
  EXPECT_GT(deposited.Value(), 0);
  const MortgageManager& ship = *Game().Manager();
  // Money is conserved. What lay in the till plus what was paid in must now be deposited, still in
  // the till or aboard the ship. If the till began at 0 and 100 was paid, then 60 deposited and 30
  // left in the till mean a load of 10.
  EXPECT_NEAR(tillBefore.Value() + paid.Value(),
              deposited.Value() + shop.CasherMoney().Value() + ship.Load().Value(), 1e-6);
  // Visitors that have gone leave the books.
  EXPECT_LT(Game().LoadedEntityCount(), 60);
}

TEST_F(IslandFixture, VisitorsAreServedAtAllEightShops) {
  Game().GetMoney().SetValue(1e30);
  for (int slot = 1; slot < ShopGame::SlotCount; ++slot)
    ASSERT_TRUE(Game().UnlockShop(slot, CurrencyType::Money));
  // UnlockShop() only starts the opening, so the visitors' two minutes begin once all eight shops
  // stand.
  ASSERT_TRUE(RunUntil([&] { return Game().ShopCount() == ShopGame::SlotCount; }, 5));
  Game().visitorSolicitController().AddSolicitVisitorSpeedUpTime(120);
  m_World.RunFor(120);
  for (Shop* shop : Game().ShopList())
    EXPECT_GT(shop->OrderCompletedCount(), 0) << "slot " << shop->shopIndex();
  EXPECT_THAT(m_Log.Faults(), ElementsAre());
}

TEST_F(IslandFixture, ATapOnTheQueueHurriesTheFirstUnpaidVisitor) {
  Shop& shop = *Game().GetShopByIndex(0);
  ASSERT_TRUE(RunUntil([&] { return shop.FirstVisitorNotPayInQueue() != nullptr; }, 30));
  Visitor* visitor = shop.FirstVisitorNotPayInQueue();
  int urgent = 0;
  // The comparison yields a bool, so the counter rises by one for an urgent order and by zero for
  // other events.
  const auto events = Game().eventListener.Connect(
      [&](ShopGame&, const ShopGameEventArgs& e) { urgent += e.EventId() == ShopGameEventId::UrgentOrder; });
  EXPECT_TRUE(Game().UrgentShopOrder(0));
  EXPECT_EQ(urgent, 1);
  // The hurried visitor no longer counts as unpaid, so the next unpaid one, or null, takes its
  // place.
  EXPECT_NE(shop.FirstVisitorNotPayInQueue(), visitor);
  // Slot 3 is still a plot on a new island, so there is no order to hurry.
  EXPECT_FALSE(Game().UrgentShopOrder(3));
}

TEST_F(IslandFixture, ARayThroughAScreenPointMeetsOnlySceneButtons) {
  TouchCamera* camera = Game().touchCamera();
  ASSERT_TRUE(camera && camera->BindedCamera());
  ASSERT_TRUE(Game().Map());
  Engine::SceneObject* found = Game().Map()->Object().Find("Queue0");
  ASSERT_TRUE(found);
  Engine::SceneObject& queue = *found;
  // Aims half a unit above the object's origin and projects that point, so the test follows the
  // camera rather than fixed pixels.
  const Engine::Vec2 onQueue =
      camera->BindedCamera()->WorldToScreen(queue.Position() + Engine::Vec3(0, 0.5f, 0));
  const TouchCamera::RayHitObject hit = camera->CheckRayHitObject(onQueue);
  EXPECT_TRUE(hit.isHit);
  EXPECT_EQ(hit.gameObject.Get(), &queue);
  // Point, ray and distance must agree: walking Distance along the ray from its origin has to end
  // at Point.
  EXPECT_NEAR(glm::distance(hit.hitInfo.Point, hit.ray.origin + hit.ray.direction * hit.hitInfo.Distance), 0,
              1e-3);

  // A miss must also leave gameObject empty, so that callers can test either field.
  const TouchCamera::RayHitObject sky = camera->CheckRayHitObject({540, 1919});
  EXPECT_FALSE(sky.isHit);
  EXPECT_FALSE(sky.gameObject);
}

TEST_F(IslandFixture, APlotOpensForMoneyAndBecomesAShop) {
  EXPECT_FALSE(Game().UnlockShop(1, CurrencyType::Money));  // too little money
  EXPECT_FALSE(Game().UnlockShop(0, CurrencyType::Money));  // no plot there
  Game().GetMoney().SetValue(1e6);
  // The price is read before buying, since the plot gives way to a shop afterwards and its data
  // would no longer be on offer.
  const double cost = Game().GetShopField()->Data().UnlockCost().Value();
  EXPECT_TRUE(Game().UnlockShop(1, CurrencyType::Money));
  EXPECT_DOUBLE_EQ(Game().GetMoney().Value(), 1e6 - cost);
  // Slot 2 may be bought as soon as slot 1 is paid for, even before the new shop's building
  // appears.
  EXPECT_TRUE(Game().CanShopUnlock(2));
  ASSERT_TRUE(RunUntil([&] { return Game().GetShopByIndex(1) != nullptr; }, 5));
  EXPECT_EQ(Game().ShopList().size(), 2u);
}

TEST_F(IslandFixture, PrestigeRebuildsTheIslandAgainAndAgain) {
  for (int round = 0; round < 3; ++round) {
    // Each round starts with one shop again, so slot 1 has to be paid for anew.
    Game().GetMoney().SetValue(1e12);
    ASSERT_TRUE(Game().UnlockShop(1, CurrencyType::Money));
    ASSERT_TRUE(RunUntil([&] { return Game().GetShopByIndex(1) != nullptr; }, 5));
    m_World.RunFor(5);
    Island().MoneySpent.SetValue(1e13);
    // Both values are read before Upgrade(), which returns the beans and adds them to the
    // reputation. With 10 banked and 4 earned it returns 4 and leaves 14.
    const int beans = Island().CurrentMagicBean();
    const int banked = Island().Reputation();
    EXPECT_EQ(Game().Upgrade(), beans);
    EXPECT_EQ(Island().Reputation(), banked + beans);
    // The rebuild takes some frames, and until it ends the shops and the ship cannot be relied on.
    // Both the state and Inited() are awaited.
    ASSERT_TRUE(RunUntil([&] { return Game().State() == ShopGame::GameState::Play && Game().Inited(); }, 3));
    EXPECT_EQ(Game().ShopList().size(), 1u) << "round " << round;
    // From here on nothing of the old island may show through: no till money, ship level, load,
    // open orders or crowd of old entities. Repeating the round exposes leftovers that would pile
    // up.
    EXPECT_EQ(Game().GetShopByIndex(0)->CasherMoney().Value(), 0);
    EXPECT_EQ(Game().Manager()->Level(), 1);
    EXPECT_EQ(Game().Manager()->Load().Value(), 0);
    EXPECT_EQ(Game().GetShopByIndex(0)->PendingOrderCount(), 0);
    EXPECT_LT(Game().LoadedEntityCount(), 20);
  }
  EXPECT_THAT(m_Log.Faults(), ElementsAre());
}

// Where the island opens, the next plot's price and its gold-bar button lie on the screen and under none of
// the screen's buttons, on the shortest screen and on the tallest, with one shop open and with two.
TEST_F(IslandFixture, TheNextPlotsPriceIsInSightWhereTheIslandOpens) {
  TouchCamera* camera = Game().touchCamera();
  ASSERT_TRUE(camera && camera->BindedCamera());
  for (int shops = 1; shops <= 2; ++shops) {
    if (shops == 2) {
      // On the second pass slot 1 is opened first, so GetShopField() then yields the plot after
      // it.
      Game().GetMoney().SetValue(1e12);
      ASSERT_TRUE(Game().UnlockShop(1, CurrencyType::Money));
      ASSERT_TRUE(RunUntil([&] { return Game().GetShopByIndex(1) != nullptr; }, 5));
    }
    ASSERT_TRUE(Game().GetShopField());
    for (const Engine::Vec2 size : {Engine::Vec2(1080, 1920), Engine::Vec2(1080, 2400)}) {
      m_World.SetScreenSize(size);
      // Gives the camera and the screen layout time to settle on the new size before positions are
      // projected.
      m_World.RunFor(0.5f);
      for (const char* part : {"cost/value", "cost/unlock_coin"}) {
        Engine::SceneObject* object = Game().GetShopField()->Object().Find(part);
        ASSERT_TRUE(object) << part;
        const Engine::Vec2 at = camera->BindedCamera()->WorldToScreen(object->Position());
        const std::string where = std::string(part) + " with " + std::to_string(shops) + " shops at " +
                                  std::to_string(static_cast<int>(size.y));
        EXPECT_TRUE(at.x > 0 && at.y > 0 && at.x < size.x && at.y < size.y) << where;
        // The target may be null or the plot's own button, and both are fine. Only an object below
        // UI_Main counts as covering the spot. The message dereferences the target only on
        // failure, when it is known to exist.
        const Engine::SceneObject* over = Engine::Pointer::Current().TargetAt(at);
        EXPECT_FALSE(over && over->Path().find("UI_Main") != std::string::npos)
            << where << " lies under " << over->Path();
      }
    }
  }
}

// Odd amounts neither buy nor add anything.
TEST_F(IslandFixture, SpendingIsRefusedWhenShortAndExactAmountsLeaveNothing) {
  Game().GetMoney().SetValue(100);
  const double spent = Island().MoneySpent.Value();
  for (const double odd : {-5.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
    EXPECT_FALSE(Game().UseMoney(Money(odd))) << odd;
    Game().AddMoney(Money(odd));
  }
  EXPECT_EQ(Game().GetMoney().Value(), 100);
  EXPECT_EQ(Island().MoneySpent.Value(), spent);
  // Half a unit short is refused, while the exact 100 goes through and leaves 0.
  EXPECT_FALSE(Game().UseMoney(Money(100.5)));
  EXPECT_TRUE(Game().UseMoney(Money(100)));
  EXPECT_EQ(Game().GetMoney().Value(), 0);
  Game().GetCoin().SetValue(3);
  EXPECT_FALSE(Game().UseCoin(-1));
  EXPECT_FALSE(Game().UseCoin(4));
  // This succeeds only if the two refusals above left all 3 coins in place.
  EXPECT_TRUE(Game().UseCoin(3));
}

TEST_F(IslandFixture, PromotionStepsAddUpToTheCap) {
  Game().AddPromotionTime();
  Game().AddPromotionTime();
  // Two steps make eight hours, so one step is worth four.
  EXPECT_EQ(Game().PromotionLeftTime(), Engine::TimeSpan::FromHours(8));
  // With 18 hours left a step would give 18 + 4 = 22, which the cap cuts to 20.
  Island().PromotionEndTime = Engine::DateTime::Now() + Engine::TimeSpan::FromHours(18);
  Game().AddPromotionTime();
  EXPECT_EQ(Game().PromotionLeftTime(), Engine::TimeSpan::FromHours(20));
}

/// A HUD that notes the offers and leaves them untaken.
class OfferWatcher final : public Engine::SceneBehaviour, public IGameMainUI {
 public:
  void UpdateMoney(const Money&) override {}
  void ShowShopDetail(Shop&, const std::vector<Shop*>&) override {}
  // Only notes the offer. Since OfflineProfitTaken() is not called here, the game goes on treating
  // the absence as not yet granted.
  void ShowOfflineProfit(Engine::TimeSpan time, const Money& profit) override {
    offers.emplace_back(time, profit);
  }
  void ConfirmUnlockShop(ShopGame&, ShopFieldData&, std::function<void(bool)>) override {}
  std::vector<std::pair<Engine::TimeSpan, Money>> offers;
};

TEST_F(IslandFixture, OfflineEarningsPayThePromotedPartTwice) {
  auto& watcher = m_World.Root().CreateChild("Watcher").Add<OfferWatcher>();
  Game().SetMainUI(&watcher);
  // One reading of the clock serves all the offsets below, so the spans between them are exact.
  const Engine::DateTime now = Engine::DateTime::Now();
  // An absence this short brings no offer at all, not even one of a small amount.
  Island().leftAt = now - Engine::TimeSpan::FromSeconds(4.9);
  Game().ShowOfflineProfit();
  EXPECT_TRUE(watcher.offers.empty());
  Island().leftAt = now - Engine::TimeSpan::FromSeconds(100);
  // Promotion ran out 60 seconds ago, so it covered the first 40 of the 100 seconds away. Those
  // count twice: 100 + 40 = 140 seconds of profit, while the offer still names 100 seconds.
  Island().PromotionEndTime = now - Engine::TimeSpan::FromSeconds(60);
  Game().ShowOfflineProfit();
  ASSERT_EQ(watcher.offers.size(), 1u);
  EXPECT_EQ(watcher.offers[0].first, Engine::TimeSpan::FromSeconds(100));
  EXPECT_NEAR(watcher.offers[0].second.Value(), Game().ProfitSpeed().Value() * 140, 1e-6);
}

// An absence whose earnings were never granted survives a pause, with the time the offer stood open, so the
// next offer still holds it, once.
TEST_F(IslandFixture, AnUntakenAbsenceIsKeptThroughTheNextLeaveTime) {
  auto& watcher = m_World.Root().CreateChild("Watcher").Add<OfferWatcher>();
  Game().SetMainUI(&watcher);
  Island().leftAt = Engine::DateTime::Now() - Engine::TimeSpan::FromHours(3);
  Game().ShowOfflineProfit();
  m_Clock.Advance(Engine::TimeSpan::FromMinutes(1));
  // The first offer is still open, so this must not restart the absence. If it did, the next offer
  // would hold only the 50 seconds that follow instead of 3 hours and 60 + 50 = 110 seconds.
  Game().SaveLeaveTime();
  m_Clock.Advance(Engine::TimeSpan::FromSeconds(50));
  Game().ShowOfflineProfit();
  ASSERT_EQ(watcher.offers.size(), 2u);
  EXPECT_EQ(watcher.offers[1].first, Engine::TimeSpan::FromHours(3) + Engine::TimeSpan::FromSeconds(110));
  // Taking the profit closes the old absence, so the next SaveLeaveTime() starts a fresh one that
  // is 10 seconds long when offered.
  Game().OfflineProfitTaken();
  Game().SaveLeaveTime();
  m_Clock.Advance(Engine::TimeSpan::FromSeconds(10));
  Game().ShowOfflineProfit();
  ASSERT_EQ(watcher.offers.size(), 3u);
  EXPECT_EQ(watcher.offers[2].first, Engine::TimeSpan::FromSeconds(10));
}

// A return while a video plays offers nothing at once; once the video has answered, the whole absence comes.
TEST_F(IslandFixture, AnAbsenceDuringAVideoIsOfferedOnceTheVideoHasAnswered) {
  auto& watcher = m_World.Root().CreateChild("Watcher").Add<OfferWatcher>();
  Game().SetMainUI(&watcher);
  Island().leftAt = Engine::DateTime::Now() - Engine::TimeSpan::FromHours(2);
  bool paid = false;
  GameEntry::Advertisement().PlayRewardVideo([&](bool rewarded) { paid = rewarded; });
  ASSERT_TRUE(GameEntry::Advertisement().Playing());
  Game().ShowOfflineProfit();
  m_World.RunFor(1);
  EXPECT_TRUE(watcher.offers.empty());
  // A pause before the answer keeps the absence untaken.
  Game().SaveLeaveTime();
  // ShowOfflineProfit() is not called again: the game itself must bring the postponed offer after
  // the video's answer.
  ASSERT_TRUE(RunUntil([&] { return !watcher.offers.empty(); }, 10));
  EXPECT_TRUE(paid);
  ASSERT_EQ(watcher.offers.size(), 1u);
  // The absence keeps the length it had on return; the running time spent on the video is not
  // added.
  EXPECT_EQ(watcher.offers[0].first, Engine::TimeSpan::FromHours(2));
}

TEST_F(IslandFixture, EightShopsDrawOneSecondAndTurboAddsUp) {
  VisitorSolicitController& spawner = Game().visitorSolicitController();
  spawner.AddSolicitVisitorSpeedUpTime(120);
  spawner.AddSolicitVisitorSpeedUpTime(120);
  EXPECT_TRUE(spawner.IsTurbo());
  EXPECT_FLOAT_EQ(spawner.SolicitInterval(), 0.6f);
  // Turbo time adds up, 120 + 120, where the ship's turbo is replaced instead.
  EXPECT_NEAR(spawner.TurboTimeLeft().TotalSeconds(), 240, 0.1);
  // Only the records are filled in, with no buildings, and that is enough for the spawner to count
  // eight shops.
  for (int slot = 1; slot < 8; ++slot) Island().shops[slot] = std::make_shared<ShopData>(slot + 1);
  // Each reset draws the interval anew, so several draws show that one second is fixed and not a
  // lucky result. Turbo is still on meanwhile.
  for (int draw = 0; draw < 5; ++draw) {
    spawner.ResetSolicitVisitorTime();
    EXPECT_FLOAT_EQ(spawner.SolicitInterval(), 1.0f);
  }
}

}  // namespace
}  // namespace Halvora::Game
