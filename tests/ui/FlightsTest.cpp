/*
 * Tests the icons and confetti that fly across the screen, and the pools that lend them out. The
 * fixture builds a small HUD with three pools, points the shared fly targets at one counter and
 * counts how often the counter is punched. Tests launch a burst from an object, step the world
 * frame by frame and check phases, landing order, reuse and drawing order. A pool has to be
 * initialised before it creates items, and its icons return to it when they land.
 */
#include "ui/core/flights/IconFlight.h"

#include <map>

#include "platform/engine/widgets/Canvas.h"
#include "platform/engine/widgets/Graphic.h"
#include "ui/UiFixture.h"
#include "ui/core/flights/Confetti.h"
#include "ui/core/flights/UIPools.h"

namespace {

using Engine::SceneObject;
using Phase = IconFlight::Phase;

class FlightsTest : public UiFixture {
 protected:
  // Each pool object holds its children in the same order: the parent for items in use, the parent
  // for parked ones, then the item to clone. The loop below depends on that order when it takes
  // Child(2).
  FlightsTest() {
    Engine::Templates::Current().InstantiateText(R"(
      <Object name="Hud" stretch="0 0 1 1">
        <Canvas/>
        <Object name="Counter" anchor="0 1" at="200 -100" size="100 100"/>
        <Object name="Button" anchor="0.5 0" at="0 400" size="200 100"/>
        <Object name="Money"><UIPools/>
          <Object name="InUse" stretch="0 0 1 1"><Canvas/></Object>
          <Object name="Parked" stretch="0 0 1 1" active="false"/>
          <Object name="Icon" template="Assets/GameMain/UI/Common/FlyingMoney.prefab"/>
        </Object>
        <Object name="Boxes"><UIPools/>
          <Object name="InUse" stretch="0 0 1 1"/>
          <Object name="Parked" stretch="0 0 1 1" active="false"/>
          <Object name="Icon" template="Assets/GameMain/UI/Common/FlyingBox.prefab"/>
        </Object>
        <Object name="Confetti"><Eff_caidai/>
          <Object name="InUse" stretch="0 0 1 1"/>
          <Object name="Parked" stretch="0 0 1 1" active="false"/>
          <Object name="Piece" size="30 30" active="false"><Image/><Animation_caidai eff_Caidai="Confetti"/></Object>
        </Object>
      </Object>)",
                                                 m_World.Root());
    for (const char* name : {"Money", "Boxes", "Confetti"}) {
      SceneObject& pool = *m_World.Root().Find(std::string("Hud/") + name);
      // The Confetti object carries Eff_caidai and no UIPools of its own, yet is found here as
      // UIPools, so all three are set up alike.
      pool.Get<UIPools>()->InitPools(*pool.Find("InUse"), *pool.Find("Parked"), pool.Child(2));
    }
    FlyTargets& targets = FlyTargets::Current();
    // Money and boxes share one counter, so a single position serves to check where either kind
    // lands.
    targets.moneyTarget = targets.boxTarget = *Find("Counter");
    targets.moneyIconTween = [this] { ++m_Punches; };
    m_World.RunFrame();
  }

  // Paths are relative to the Hud object, as in "Money/InUse".
  SceneObject* Find(std::string_view path) { return m_World.Root().Find("Hud/" + std::string(path)); }
  UIPools& Pool(const char* name) { return *Find(name)->Get<UIPools>(); }

  /// A burst as the HUD launches one: steps 0.003 apart from `first`.
  std::vector<IconFlight*> Burst(const char* pool, int count, float first) {
    std::vector<IconFlight*> flights;
    float step = first;
    for (SceneObject* icon : Pool(pool).CreateItem(*Find("Button"), count)) {
      IconFlight& flight = *icon->Get<IconFlight>();
      // The step is set before Init starts the flight. An icon that has flown before is given a
      // new step here too, but flies on with its first one.
      flight.delaytime = step;
      flight.Init();
      step += 0.003f;
      flights.push_back(&flight);
    }
    return flights;
  }

  /// How many frames the icon spends in each phase until it lands.
  std::map<Phase, int> FramesPerPhase(const IconFlight& flight) {
    // The phase is counted before each frame runs, so this has to be called right after the
    // launch. The limit of 600 frames ends the loop for an icon that never lands. A phase that was
    // never entered has no entry, and at() then throws and fails the test.
    std::map<Phase, int> frames;
    for (int i = 0; i < 600 && flight.CurrentPhase() != Phase::Landed; ++i) {
      ++frames[flight.CurrentPhase()];
      m_World.RunFrame();
    }
    return frames;
  }

  int m_Punches = 0;
};

TEST_F(FlightsTest, AnIconBurstsPausesAndFliesHomeOnTheFramesOfItsKind) {
  struct Case {
    const char* pool;
    float step;
    int burst, pause, home;
  };
  // The frames home are the whole part of 1 / step: 1 / 0.028 = 35.7 gives 35 and 1 / 0.07 = 14.3
  // gives 14.
  for (const Case& test : {Case{"Money", 0.028f, 30, 12, 35}, Case{"Boxes", 0.07f, 24, 1, 14}}) {
    IconFlight& flight = *Burst(test.pool, 1, test.step).front();
    const std::map<Phase, int> frames = FramesPerPhase(flight);
    EXPECT_EQ(frames.at(Phase::Burst), test.burst) << test.pool;
    EXPECT_EQ(frames.at(Phase::Pause), test.pause) << test.pool;
    EXPECT_EQ(frames.at(Phase::Home), test.home) << test.pool;
    const float miss = glm::distance(flight.Object().Position(), Find("Counter")->Position());
    EXPECT_LT(miss, 40) << test.pool << " lands on its counter";
    EXPECT_FALSE(flight.Object().Active());
    EXPECT_FALSE(Pool(test.pool).IsPlaying());
  }
  EXPECT_EQ(m_Punches, 1) << "only money punches the money counter";
}

TEST_F(FlightsTest, TheFirstIconsOfABurstLandLastAndAReusedIconKeepsItsFirstStep) {
  // The steps are 0.025, 0.028, 0.031, 0.034 and 0.037, which make 40, 35, 32, 29 and 27 frames
  // home. The last icon has the largest step and so lands first.
  const std::vector<IconFlight*> burst = Burst("Money", 5, 0.025f);
  std::vector<IconFlight*> landed;
  for (int i = 0; i < 200 && landed.size() < burst.size(); ++i) {
    m_World.RunFrame();
    for (IconFlight* flight : burst) {
      // A landed icon stays in its phase, so the search keeps it from being listed again on later
      // frames.
      if (flight->CurrentPhase() == Phase::Landed &&
          std::find(landed.begin(), landed.end(), flight) == landed.end())
        landed.push_back(flight);
    }
  }
  EXPECT_THAT(landed, testing::ElementsAre(burst[4], burst[3], burst[2], burst[1], burst[0]));
  EXPECT_EQ(m_Punches, 5);

  // The icon is offered 0.07, which would bring it home in 14 frames. It keeps 0.025 + 4 * 0.003 =
  // 0.037 instead, and 1 / 0.037 gives 27.
  IconFlight& again = *Burst("Money", 1, 0.07f).front();
  EXPECT_EQ(&again, burst[4]) << "parked icons are reused first in, first out";
  EXPECT_EQ(FramesPerPhase(again).at(Phase::Home), 27) << "step 0.037 from its first burst";
}

TEST_F(FlightsTest, PoolsReuseParkedIconsInOrderAndOnlyThenCloneNewOnes) {
  UIPools& pool = Pool("Money");
  std::vector<SceneObject*> first(pool.CreateItem(*Find("Button"), 4));
  for (SceneObject* icon : first) pool.PutIdles(icon);
  // A null item must leave the pool as it was: the next burst still begins with exactly the four
  // icons parked above.
  pool.PutIdles(nullptr);
  // Four of the 15 come from the parked ones, in the order they were parked, and the other 11 are
  // new clones.
  const std::vector<SceneObject*> second(pool.CreateItem(*Find("Button"), 15));
  EXPECT_EQ(std::vector(second.begin(), second.begin() + 4), first);
  EXPECT_EQ(Find("Money/InUse")->ChildCount(), 15);
  // Parks everything in flight at once, without waiting for the icons to land.
  pool.OnComplete();
  EXPECT_FALSE(pool.IsPlaying());
  EXPECT_EQ(Find("Money/Parked")->ChildCount(), 15);
}

TEST_F(FlightsTest, IconsInFlightDrawAboveTheScreenTheyLeaveUntilTheLastLands) {
  Engine::Templates::Current().InstantiateText(R"(
      <Object name="Screen" stretch="0 0 1 1">
        <Canvas order="400"/><Image/>
        <Object name="Claim" anchor="0.5 0" at="0 600" size="200 100"><Image/></Object>
      </Object>)",
                                               m_World.Root());
  SceneObject& screen = *m_World.Root().Find("Screen");
  // Finds the first graphic of each object in the drawing order and compares the places; the later
  // one is drawn on top. The stack is fetched once per call because both iterators must belong to
  // the same sequence.
  const auto drawnAboveScreen = [&](const SceneObject& icon) {
    const auto stack = Engine::StackedGraphics();
    const auto place = [&](const SceneObject& object) {
      return std::ranges::find_if(stack,
                                  [&](const Engine::Graphic* g) { return g->Object().IsWithin(object); });
    };
    return place(icon) > place(*screen.Find("Claim"));
  };
  UIPools& pool = Pool("Money");
  SceneObject& fromScreen = *pool.CreateItem(*screen.Find("Claim"), 3).front();
  EXPECT_TRUE(drawnAboveScreen(fromScreen));
  // This burst leaves from the HUD while the first is still in flight, so it joins the raised
  // icons and does not bring them down to its own level.
  SceneObject& fromHud = *pool.CreateItem(*Find("Button"), 2).front();
  EXPECT_TRUE(drawnAboveScreen(fromScreen) && drawnAboveScreen(fromHud)) << "a later burst lowers none";
  pool.OnComplete();
  SceneObject& later = *pool.CreateItem(*Find("Button"), 1).front();
  EXPECT_FALSE(drawnAboveScreen(later)) << "once all have landed, a burst from the HUD flies in the HUD";
}

TEST_F(FlightsTest, ConfettiCallsBackOnceWhenItsLastPieceLandsButNotWhenParkedAtOnce) {
  auto& confetti = *Find("Confetti")->Get<Eff_caidai>();
  int calls = 0;
  confetti.callBack = [&] { ++calls; };
  confetti.Create(*Find("Button"), 200, 400, 6, 0, 0.04f);
  m_World.RunFor(1);
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(confetti.IsPlaying());
  // The second shower is parked before any time passes. The count must still be 1 a second later,
  // which shows that no piece calls back late.
  confetti.Create(*Find("Button"), 200, 400, 6, 0, 0.04f);
  confetti.OnComplete();
  m_World.RunFor(1);
  EXPECT_EQ(calls, 1);
}

}  // namespace
