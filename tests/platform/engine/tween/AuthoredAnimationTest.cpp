/*
 * Drives animations written in XML: tweens, clips with tracks and events, and the bindings between
 * them. Each test builds an object from text in a fresh world, steps time in sixteenths of a
 * second and reads back positions, colours or the words that events wrote into a `Diary`. The last
 * test feeds in broken markup and checks the message of the error.
 */
#include <gmock/gmock.h>

#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tween/Animator.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/widgets/Image.h"

namespace Engine {
namespace {

// Gathers the words that bindings such as `Diary.Note(a)` pass in, so that one string shows which
// events came and in which order.
struct Diary : SceneBehaviour {
  void Declare(Fields& fields) override { fields.Operation("Note", this, &Diary::Note); }
  void Note(std::string word) { text += word; }
  std::string text;
};

class AuthoredAnimationTest : public testing::Test {
 protected:
  AuthoredAnimationTest() {
    // Members are built before this body runs, so `Current()` is asked for the registry with a
    // world already in place.
    RegisterEngineComponents(ComponentRegistry::Current());
    ComponentRegistry::Current().Add<Diary>("Diary");
  }
  SceneObject& Make(std::string_view xml) { return Templates::Current().InstantiateText(xml, world.Root()); }
  void Run(float seconds) {
    // A sixteenth has an exact binary form, so the countdown meets zero without a stray frame: 0.5
    // s is exactly 8 frames.
    for (; seconds > 0; seconds -= 0.0625f) world.RunFrame(0.0625f);
  }

  World world;
};

TEST_F(AuthoredAnimationTest, TheTweensOfOneObjectPlayPauseAndRestartTogether) {
  SceneObject& object = Make(R"xml(<Object anchor="1 1" at="10 0"><Diary/><Image/>
    <TweenAnimation by="8 0" ease="Linear" complete="Diary.Note(a)"/>
    <TweenAnimation property="alpha" from="0" to="1" delay="1" ease="Linear" complete="Diary.Note(b)"/>
    <TweenAnimation property="fill" to="0" duration="2" ease="Linear"/></Object>)xml");
  // `Get` returns the first of the three tweens, yet pausing, playing and restarting it acts on
  // all of them.
  auto& animation = *object.Get<TweenAnimation>();
  const Image& image = *object.Get<Image>();
  std::string& diary = object.Get<Diary>()->text;
  // `Completed` belongs to the first tween alone. It follows that tween's own binding, which is
  // why the diary reads "a!b" and not "ab!".
  const Connection heard = animation.Completed.Connect([&] { diary += '!'; });
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(image.Tint().a, 0) << "the start shows before the first frame";
    EXPECT_EQ(object.AnchoredPosition().x, 10);
    Run(0.5f);
    animation.Pause();
    Run(3);
    EXPECT_EQ(object.AnchoredPosition().x, 14);
    animation.Play();
    // This makes 1.5 s of play. The alpha tween is half way after its delay of 1 s, and the fill
    // has gone three quarters of the way from 1 to 0.
    Run(1);
    EXPECT_EQ(image.Tint(), (Color{1, 1, 1, 0.5f}));
    EXPECT_EQ(image.FillAmount(), 0.25f);
    Run(1);
    animation.Restart();
  }
  EXPECT_EQ(diary, "a!ba!b");
}

TEST_F(AuthoredAnimationTest, ATweenWaitsToBePlayedOrShownWhenToldTo) {
  SceneObject& root = Make(R"(<Object>
    <Object active="false"><TweenAnimation path="4 0 0, 4 0 4" lookAhead="0.1" autoplay="false"/></Object>
    <Object><TweenAnimation property="scale" from="0" to="2" restartOnEnable="true"/></Object></Object>)");
  SceneObject &walker = root.Child(0), &popup = root.Child(1);
  // The tween is already there to be fetched while its object has never been active.
  const Tween walk = walker.Get<TweenAnimation>()->GetTween();
  walker.SetActive(true);
  Run(1);
  EXPECT_EQ(walker.LocalPosition(), Vec3(0));
  EXPECT_EQ(popup.LocalScale(), Vec3(2));

  walker.Get<TweenAnimation>()->Play();
  popup.SetActive(false);
  // Showing the popup again puts its scale back to 0 at once, before any frame has run.
  popup.SetActive(true);
  EXPECT_EQ(popup.LocalScale(), Vec3(0));
  Run(1);
  EXPECT_TRUE(walk.IsDone());
  EXPECT_EQ(walker.LocalPosition(), Vec3(4, 0, 4));
}

TEST_F(AuthoredAnimationTest, CodeFadesAndFillsAnImage) {
  Image& image = *Make("<Object size='1'><Image/></Object>").Get<Image>();
  // The `Sequence` object is a temporary that is gone after this statement, but what it describes
  // plays on.
  Sequence(image)
      .Append(ColorTo(image, {1, 0, 0, 1}, 1))
      .Append(FadeTo(image, 0.4f, 1))
      .Join(FillTo(image, 0.5f, 1));
  Run(2);
  EXPECT_EQ(image.Tint(), (Color{1, 0, 0, 0.4f}));
  EXPECT_EQ(image.FillAmount(), 0.5f);
}

TEST_F(AuthoredAnimationTest, FlagsChooseTheClipAndEventsComeOncePerRound) {
  SceneObject& chest = Make(R"xml(<Object><Diary/><Object name="lid" at="0 1 0"/><Animator>
    <Clip name="idle" loop="true" blend="0.5"><Event at="0" call="Diary.Note(i)"/></Clip>
    <Clip name="open" when="play" length="2">
      <Track target="lid" keys="0: 0 1 0, 1: 0 5 0, 2: 0 3 0" ease="Linear"/>
      <Event at="2" call="Diary.Note(o)"/>
    </Clip></Animator></Object>)xml");
  Animator& animator = *chest.Get<Animator>();
  const auto height = [&] { return chest.Child(0).LocalPosition().y; };
  // Three rounds of "idle" begin in this time, at 0, 1 and 2 s, and each fires the event at its
  // start once.
  Run(2.5f);
  animator.Set("play", true);
  // "open" has no blend and takes over at once: half a second in, the lid is half way from 1 to 5.
  Run(0.5f);
  EXPECT_EQ(height(), 3);
  animator.SetSpeed(0);
  Run(1);
  animator.SetSpeed(2);
  // At double speed this adds 1 s to the 0.5 s already played. At 1.5 of 2 s the lid is half way
  // from 5 to 3.
  Run(0.5f);
  EXPECT_EQ(height(), 4);
  EXPECT_EQ(animator.NormalizedTime(), 0.75f);
  Run(3);
  EXPECT_EQ(height(), 3);
  EXPECT_EQ(chest.Get<Diary>()->text, "iiio");

  animator.Set("play", false);
  // The speed is still 2, so this covers 0.25 s of the 0.5 s blend, and the lid is half way from 3
  // back to 1.
  Run(0.125f);
  EXPECT_EQ(animator.ClipName(), "idle");
  EXPECT_EQ(height(), 2) << "half way back to rest";
  // The track of "open" now has no target. Nothing is compared afterwards; the run only has to get
  // through without an exception or a crash.
  chest.Child(0).Destroy();
  animator.Set("play", true);
  Run(1);
}

TEST_F(AuthoredAnimationTest, ABindingRaisesAndLowersAFlag) {
  SceneObject& figure = Make(R"xml(<Object><Animator>
    <Clip name="idle" loop="true"/><Clip name="walk" when="walk" loop="true"/></Animator>
    <TweenAnimation property="scale" to="1" duration="0.1" play="Animator.Raise(walk)" complete="Animator.Lower(walk)"/>
    </Object>)xml");
  Animator& animator = *figure.Get<Animator>();
  // Half of the tween's 0.1 s, so the flag raised at its start has not been lowered yet.
  world.RunFrame(0.05f);
  EXPECT_TRUE(animator.IsSet("walk"));
  Run(0.25f);
  EXPECT_FALSE(animator.IsSet("walk"));
  EXPECT_EQ(animator.ClipName(), "idle");
}

TEST_F(AuthoredAnimationTest, FaultsNameTheLineAndTheReason) {
  const std::pair<std::string, std::string> faults[] = {
      {"<TweenAnimation/>", "needs one of"},
      {"<TweenAnimation to='1' by='1'/>", "needs one of"},
      {"<TweenAnimation to='1' ease='Wobbly'/>", "unknown ease"},
      {"<TweenAnimation property='alpha' to='1'/>", "no colour"},
      {"<Animator/>", "needs a Clip"},
      {"<Animator><Clip length='0'/></Animator>", "length"},
      {"<Animator><Clip><Track target='nobody' keys='0: 0'/></Clip></Animator>", "nobody"},
      {"<Animator><Clip><Track keys='1: 0, 0: 1'/></Clip></Animator>", "out of order"},
      {"<Animator><Clip><Track keys='1 0'/></Clip></Animator>", "time: value"},
  };
  for (const auto& fault : faults) {
    // The line break puts the faulty element on the second line, so each message must begin with
    // "text:2".
    EXPECT_THAT([&] { Make("<Object>\n" + fault.first + "</Object>"); },
                testing::ThrowsMessage<AssetError>(
                    testing::AllOf(testing::StartsWith("text:2"), testing::HasSubstr(fault.second))));
  }
}

}  // namespace
}  // namespace Engine
