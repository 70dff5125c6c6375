/*
 * Exercises single interface components on small screens written as XML: each test builds its
 * objects, takes the component from them, calls it directly and steps the world so that timers and
 * per-frame updates can act. Results are read from component state, from callbacks or from whether
 * an object is active. Several checks depend on how much time lies between a change and the
 * reading, so an added or removed frame changes what is tested. Building a screen already runs one
 * frame before the test touches it.
 */
#include "ui/core/components/UIButtonTabController.h"

#include "platform/engine/widgets/Text.h"
#include "ui/UiFixture.h"
#include "ui/core/components/HoleMask.h"
#include "ui/core/components/UIButtonPressTrigger.h"
#include "ui/core/flights/Pulses.h"
#include "ui/core/previews/Previews.h"
#include "ui/core/widgets/UIButtonCurrencyEnoughState.h"
#include "ui/core/widgets/UITimeCountDown.h"

namespace {

using Engine::SceneObject;
using Orvel::Components::HoleMask;
using Orvel::Components::UI::UIButtonPressTrigger;
using Orvel::Components::UI::UIButtonTabController;

// Counts its calls, and declares Add as an operation so that a template can bind to it by name, as
// "Counter.Add" does below.
class Counter : public Engine::SceneBehaviour {
 public:
  int count = 0;
  void Add() { ++count; }
  void Declare(Engine::Fields& fields) override { fields.Operation("Add", this, &Counter::Add); }
};

class WidgetsTest : public UiFixture {
 protected:
  SceneObject& Make(std::string_view xml) { return MakeScreen(xml); }
};

TEST_F(WidgetsTest, TabsSelectOneAtATimeAndRefuseIndicesOutsideTheList) {
  SceneObject& screen = Make(R"(
    <Object name="Bar" size="600 100"><UIButtonTabController buttons="A,B,C"/>
      <Object name="A" size="100 100"><Image/><Button/></Object>
      <Object name="B" size="100 100"><Image/><Button interactable="false"/></Object>
      <Object name="C" size="100 100"><Image/><Button/></Object>
    </Object>)");
  auto& tabs = *screen.Find("Bar")->Get<UIButtonTabController>();
  std::vector<std::string> navigated;
  const Engine::Connection heard =
      tabs.OnNav.Connect([&](Engine::Button& tab) { navigated.push_back(tab.Object().Name()); });
  // B is the one tab the template makes not interactable, and that is what selects it at the
  // start.
  EXPECT_EQ(tabs.Selected()->Object().Name(), "B") << "the template marks the first tab";
  EXPECT_FALSE(tabs.SelectButton(-1));
  EXPECT_FALSE(tabs.SelectButton(3));
  // True means that the index is in the list, not that the selection changed: B is selected
  // already, so only the move to C is heard.
  EXPECT_TRUE(tabs.SelectButton(1));
  EXPECT_TRUE(tabs.SelectButton(2));
  EXPECT_THAT(navigated, testing::ElementsAre("C")) << "the selected tab raises nothing";
  // A tab can be pressed exactly while it is not selected, so leaving B frees it and entering C
  // locks that one.
  EXPECT_TRUE(tabs.Buttons[1]->Interactable());
  EXPECT_FALSE(tabs.Buttons[2]->Interactable());
}

TEST_F(WidgetsTest, AHeldPressRepeatsEveryIntervalAndCarriesOverLeftTime) {
  // The template names Counter, so the type has to be registered before the screen is made.
  Engine::ComponentRegistry::Current().Add<Counter>("Counter");
  SceneObject& screen = Make(R"(
    <Object name="Hold" size="100 100"><Image/><Counter/><UIButtonPressTrigger pressListener="Counter.Add"/></Object>)");
  auto& trigger = *screen.Find("Hold")->Get<UIButtonPressTrigger>();
  // A reference and not a copy, so that it follows the count while frames run.
  const int& repeats = screen.Find("Hold")->Get<Counter>()->count;
  /// The frames, counted from the press, at which a repeat ran.
  const auto hold = [&](int frames) {
    std::vector<int> at;
    trigger.OnPointerDown();
    for (int frame = 1; frame <= frames; ++frame) {
      const int before = repeats;
      m_World.RunFrame();
      // A frame is listed once however many repeats ran in it; the total at the end of the test
      // catches a double one.
      if (repeats != before) at.push_back(frame);
    }
    trigger.OnPointerUp();
    return at;
  };
  EXPECT_TRUE(hold(4).empty()) << "a press of 0.07 s";
  // Four frames are carried over from the short press, so at most three more bring the repeat. A
  // timer that began afresh would need about six.
  EXPECT_THAT(hold(6), testing::ElementsAre(testing::Le(3))) << "the time of the short press counts";
  const std::vector<int> repeated = hold(60);
  // Sixty frames at no more than seven for each repeat leave room for at least eight.
  ASSERT_GE(repeated.size(), 8u);
  for (size_t i = 1; i < repeated.size(); ++i) {
    EXPECT_THAT(repeated[i] - repeated[i - 1], testing::AnyOf(6, 7));
  }
  // The extra one is the repeat of the six-frame hold.
  EXPECT_EQ(repeats, static_cast<int>(repeated.size()) + 1);
}

TEST_F(WidgetsTest, AHoleMaskTakesThePointerOutsideItsHolesOnly) {
  SceneObject& screen = Make(R"(
    <Object name="Mask" stretch="0 0 1 1"><Image color="#00000080"/><HoleMask holeImages="Hole"/>
      <Object name="Hole" anchor="0 0" at="200 200" size="100 100"/>
    </Object>)");
  auto& mask = *screen.Find("Mask")->Get<HoleMask>();
  // Valid means that the mask itself takes the pointer. The point 200, 200 lies in the hole, so
  // there it must not.
  EXPECT_FALSE(mask.IsRaycastLocationValid({200, 200}));
  EXPECT_TRUE(mask.IsRaycastLocationValid({600, 900}));
  EXPECT_EQ(mask.graphic()->Masking().test, Engine::Stencil::Test::Greater);
  mask.SetEnabled(false);
  // With the component disabled its holes no longer count, and the image takes the pointer
  // everywhere.
  EXPECT_TRUE(mask.IsRaycastLocationValid({200, 200}));
}

TEST_F(WidgetsTest, AChestPutToRestStaysHiddenEvenIfOpenedAgainMeanwhile) {
  SceneObject& screen = Make(R"(<Object name="Chest"><UIBaoxiang/></Object>)");
  auto& chest = *screen.Find("Chest")->Get<UIBaoxiang>();
  chest.SetBaoxiangIdle();
  m_World.RunFor(0.2f);
  chest.SetBaoxiangOpen();
  // Shown at 0.2 s and hidden by 0.6 s: opening the chest does not cancel the rest that is already
  // on its way.
  EXPECT_TRUE(chest.Object().Active());
  m_World.RunFor(0.4f);
  EXPECT_FALSE(chest.Object().Active());
}

TEST_F(WidgetsTest, AnUpgradeButtonIsPressableWhileTheMoneySufficesFromTheNextFrame) {
  Halvora::Money money(100);
  UIButtonCurrencyEnoughState::IslandMoney = [&] { return &money; };
  SceneObject& screen =
      Make(R"(<Object name="Buy" size="100 100"><Image/><Button/><UIButtonCurrencyEnoughState/></Object>)");
  auto& state = *screen.Find("Buy")->Get<UIButtonCurrencyEnoughState>();
  const Engine::Button& button = *screen.Find("Buy")->Get<Engine::Button>();
  state.SetMoney(Halvora::Money(100));
  m_World.RunFrame();
  EXPECT_TRUE(button.Interactable()) << "exactly enough";
  money.SetValue(99);
  EXPECT_TRUE(button.Interactable()) << "not within the change";
  m_World.RunFrame();
  EXPECT_FALSE(button.Interactable());
  // The getter is static and refers to this test's local money, so it has to be emptied before
  // that goes out of scope; a button made by a later test would otherwise read a destroyed object.
  UIButtonCurrencyEnoughState::IslandMoney = {};
}

TEST_F(WidgetsTest, ACountdownThatIsDueCallsBackAtOnceAndAtEveryLaterTick) {
  const Halvora::IntervalCounter due(Engine::TimeSpan::FromHours(1), Engine::DateTime{});
  SceneObject& screen = Make(R"(
    <Object name="Due" size="300 60"><Text text="-"/><UITimeCountDown text="."/></Object>
    <Object name="Unset" size="300 60"><Text text="-"/><UITimeCountDown text="."/></Object>)");
  auto& countdown = *screen.Find("Due")->Get<UITimeCountDown>();
  int calls = 0;
  countdown.timeCounterGetter = [&] { return &due; };
  countdown.countDownCallBack = [&] { ++calls; };
  countdown.UpdateIntervalCounter();
  countdown.UpdateTimeDisplay();
  // The two update calls above bring the callback once between them, with no frame run.
  EXPECT_EQ(calls, 1);
  m_World.RunFor(0.05f);
  // Where the first tick falls is left open, so calls are counted from here; after that each full
  // second adds exactly one.
  const int ticked = calls;
  m_World.RunFor(1);
  EXPECT_EQ(calls, ticked + 1);
  m_World.RunFor(1);
  EXPECT_EQ(calls, ticked + 2);
  EXPECT_NE(screen.Find("Due")->Get<Engine::Text>()->Content(), "-");
  EXPECT_EQ(screen.Find("Unset")->Get<Engine::Text>()->Content(), "-") << "no getter, no change";
}

TEST_F(WidgetsTest, AKeeperModelIsMadeOnceAndAMissingOneLeavesThePreviewEmpty) {
  // Only keeper 7 gets a model, so playing 8 below meets a missing asset.
  WriteAsset(UIDianzhang::ModelAsset(7), R"(<Object><Model><Sphere/></Model></Object>)");
  SceneObject& screen = Make(R"(<Object name="Turntable"><UIDianzhang/></Object>)");
  auto& turntable = *screen.Find("Turntable")->Get<UIDianzhang>();
  turntable.OnPlay(7);
  SceneObject* model = turntable.nowTs;
  ASSERT_NE(model, nullptr);
  m_World.RunFor(1);
  EXPECT_NEAR(turntable.z, 50, 1) << "it turns at 50 degrees a second";
  turntable.OnPlay(8);
  EXPECT_EQ(turntable.nowTs.Get(), nullptr);
  // The earlier model is hidden and not destroyed, which is why the pointer kept above can still
  // be used.
  EXPECT_FALSE(model->Active());
  turntable.OnPlay(7);
  EXPECT_EQ(turntable.nowTs.Get(), model);
  EXPECT_TRUE(model->Active());
  // One child shows that neither a second copy for 7 nor an empty object for 8 was added.
  EXPECT_EQ(turntable.Object().ChildCount(), 1);
}

TEST_F(WidgetsTest, AKeeperTurnsItsBackQuicklyAndShowsItsFaceMostOfTheTime) {
  WriteAsset(UIDianzhang::ModelAsset(7), R"(<Object><Model><Sphere/></Model></Object>)");
  SceneObject& screen = Make(R"(<Object name="Turntable"><UIDianzhang backSpeed="8" z="150"/></Object>)");
  auto& turntable = *screen.Find("Turntable")->Get<UIDianzhang>();
  turntable.OnPlay(7);
  int facing = 0, frames = 0;
  float turned = 0, last = turntable.z;
  while (turned < 720) {
    m_World.RunFor(1.0f / 60);
    // When the angle wraps, the difference would be negative, so the new angle alone is added:
    // from 358 to 3 this counts 3 degrees and not 5. The sum falls slightly short of the true
    // turn.
    turned += turntable.z >= last ? turntable.z - last : turntable.z;
    last = turntable.z;
    ++frames;
    // The face counts as shown between 90 and 270 degrees: 150 is 30 away from 180 and counts, 300
    // is 120 away and does not.
    if (std::abs(turntable.z - 180) < 90) ++facing;
  }
  EXPECT_GT(facing, frames * 3 / 4) << "the face shows for most of two whole turns";
  // At an even 50 degrees a second two turns would take 14.4 s, or 864 frames, with the face shown
  // for half of them.
  EXPECT_LT(frames, 2 * 60 * 360 / 50) << "the back half goes by faster";
}

TEST_F(WidgetsTest, TheBubblesStayWhileEitherIsWantedAndTheBalloonCrossesTheScreen) {
  SceneObject& screen = Make(R"(
    <Object name="Bubbles"><UIBubble particle="Particles"/>
      <Object name="Particles"><ParticleSystem autoplay="false"/></Object>
    </Object>
    <Object name="Balloon" anchor="0 0" at="0 1500" size="100 100"><Animation_Random/></Object>)");
  auto& bubbles = *screen.Find("Bubbles")->Get<UIBubble>();
  SceneObject& particles = *screen.Find("Bubbles/Particles");
  bubbles.SetActiveJingliren();
  bubbles.SetActiveCuxiao();
  // Two requests hold the particles at once; dropping one must not hide them for the other.
  bubbles.SetIdleJingliren();
  EXPECT_TRUE(particles.Active()) << "the promotion still wants it";
  bubbles.SetIdleCuxiao();
  EXPECT_FALSE(particles.Active());

  const auto& path = screen.Find("Balloon")->Get<Animation_Random>()->vectors;
  const float width = m_World.ScreenSize().x;
  // The path begins and ends 200 beyond the screen's edges, where a balloon 100 wide is out of
  // sight. Its first two points lie 20 to either side of the height of 1500 given in the template.
  EXPECT_EQ(path.front().x, -200);
  EXPECT_EQ(path.back().x, width + 200);
  EXPECT_EQ(path[0].y, 1500 - 20);
  EXPECT_EQ(path[1].y, 1500 + 20);
}

}  // namespace
