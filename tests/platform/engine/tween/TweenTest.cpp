/*
 * Covers eases, curves, single tweens, sequences and paths as they are used from code. Most tests
 * start a tween on one shared object, run the world for a while and compare the position with a
 * value that can be worked out by hand. Callbacks push marks into `notes`, whose order shows what
 * completed and when. Several tests let callbacks kill, restart or extend the very tweens that are
 * calling them.
 */
#include <gmock/gmock.h>

#include "platform/engine/assets/Templates.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tween/Curve.h"
#include "platform/engine/tween/TweenPlayer.h"
#include "platform/engine/tween/Tweens.h"

namespace Engine {
namespace {

using testing::ElementsAre;

class TweenTest : public testing::Test {
 protected:
  /// In frames of a sixteenth of a second, which add up without rounding.
  void Run(float seconds) {
    // A time that is no multiple of a sixteenth is rounded up to whole frames: `Run(0.1f)` makes
    // two.
    for (; seconds > 0; seconds -= 0.0625f) world.RunFrame(0.0625f);
  }
  float X() const { return object.LocalPosition().x; }
  // Linear, so that places follow from time alone: `Slide(8)` from 0 stands at 4 after half a
  // second.
  Tween Slide(float x, float seconds = 1) { return MoveX(object, x, seconds).SetEase(Ease::Linear); }
  std::function<void()> Note(int mark) {
    return [this, mark] { notes.push_back(mark); };
  }

  World world;
  SceneObject& object = world.Root().CreateChild("object");
  std::vector<int> notes;
};

TEST(EaseTest, EveryEaseRunsFromZeroToOneWithoutAJump) {
  // Goes up to `OutBounce`, so an ease declared after it would not be tested.
  for (int i = 0; i <= static_cast<int>(Ease::OutBounce); ++i) {
    for (int step = 0; step < 1000; ++step) {
      ASSERT_NEAR(Eased(Ease(i), step / 1000.0f), Eased(Ease(i), (step + 1) / 1000.0f), 0.02f) << i;
    }
  }
  // A half to the fourth power is a sixteenth.
  EXPECT_FLOAT_EQ(Eased(Ease::InQuart, 0.5f), 0.0625f);
  EXPECT_LT(Eased(Ease::InBack, 0.3f), 0);
}

TEST(CurveTest, RunsThroughItsPointsOrFollowsANamedEase) {
  Curve curve;
  FromText("0 0, 0.25 0.75, 1 1", curve);
  EXPECT_FLOAT_EQ(curve.Evaluate(0.25f), 0.75f);
  // Compares the rise just after the point with the rise just before it. Straight pieces would
  // have slopes of 3 and 1/3 there and differ by about 0.027, far beyond the tolerance.
  EXPECT_NEAR(curve.Evaluate(0.26f) - 0.75f, 0.75f - curve.Evaluate(0.24f), 0.004f) << "no corner";
  EXPECT_EQ(curve.Evaluate(-1), 0);
  EXPECT_EQ(curve.Evaluate(2), 1);
  FromText("InQuad", curve);
  EXPECT_EQ(curve.Evaluate(0.5f), 0.25f);
  // Two points at the same time are refused.
  EXPECT_ANY_THROW(FromText("0 0, 0 1", curve));
  EXPECT_ANY_THROW(FromText("Wobbly", curve));
}

TEST_F(TweenTest, StartsAfterItsDelayFromTheValueThenAndEndsExactly) {
  const Tween tween = MoveX(object, 0.1f, 1).SetDelay(0.5f).OnComplete(Note(1));
  Run(0.25f);
  // Still within the delay, so the tween starts from 100.1 and not from 0. Only x is its own, and
  // the y of 7 stays.
  object.SetLocalPosition({100.1f, 7, 0});
  Run(0.75f);
  // Half way in time, easing out has covered three quarters of the 100 units: 100.1 - 75 = 25.1.
  EXPECT_NEAR(X(), 25.1f, 1e-4f) << "eases out unless told otherwise";
  EXPECT_FALSE(tween.IsDone());
  Run(0.5f);
  EXPECT_EQ(object.LocalPosition(), Vec3(0.1f, 7, 0));
  // A finished tween that was not kept is gone, and restarting it neither moves the object nor
  // notes a second mark.
  EXPECT_FALSE(tween.Restart().IsAlive());
  Run(2);
  EXPECT_THAT(notes, ElementsAre(1));
}

TEST_F(TweenTest, LoopsEndWhereTheirLastPassDoes) {
  struct Case {
    int passes;
    Loop loop;
    float inSecondPass, atLast;
  };
  for (const Case& c :
       {Case{2, Loop::Restart, 2, 8}, {2, Loop::BackAndForth, 6, 0}, {3, Loop::BackAndForth, 6, 8}}) {
    object.SetLocalPosition(Vec3(0));
    const Tween tween = Slide(8).SetLoops(c.passes, c.loop);
    // A quarter into the second pass: a restarted pass is at 2, while one on its way back from 8
    // is at 6.
    Run(1.25f);
    EXPECT_EQ(X(), c.inSecondPass);
    Run(c.passes - 1.25f);
    EXPECT_EQ(X(), c.atLast);
    EXPECT_TRUE(tween.IsDone());
  }
}

TEST_F(TweenTest, AKeptTweenPausesRunsBackAndRestartsFromItsFirstStart) {
  const Tween tween = Slide(8).Keep().OnComplete(Note(1));
  Run(0.5f);
  tween.Pause();
  Run(1);
  EXPECT_EQ(X(), 4);
  tween.Play();
  Run(1);
  tween.PlayBackwards();
  Run(0.25f);
  EXPECT_EQ(X(), 6);
  // Runs back to the start and stops there. This adds no mark, as only the two forward runs
  // complete.
  Run(1);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  Run(1);
  tween.Restart();
  EXPECT_EQ(X(), 0);
  Run(0.25f);
  tween.Kill();
  Run(1);
  EXPECT_EQ(X(), 2);
  EXPECT_THAT(notes, ElementsAre(1, 1));
}

TEST_F(TweenTest, GoesOnWhileInactiveAndEndsWithItsOwner) {
  const auto held = std::make_shared<int>();
  const Tween playing = Slide(8).OnComplete(Note(1));
  // The callback holds a second reference to `held`, so the count falls back to 1 only once the
  // tween has let go of it.
  const Tween paused = Slide(1).Pause().OnComplete([held] {});
  object.SetActive(false);
  Run(0.5f);
  EXPECT_EQ(X(), 4);
  EXPECT_EQ(TweenPlayer::Current().Count(), 2);
  object.Destroy();
  Run(1);
  EXPECT_TRUE(playing.IsDone() && paused.IsDone());
  EXPECT_THAT(notes, ElementsAre());
  EXPECT_EQ(held.use_count(), 1) << "a paused tween lets go of its callbacks too";
}

TEST_F(TweenTest, DoesNotFollowAPooledObjectIntoItsNextUse) {
  SceneObject& pooled = Templates::Current().InstantiateText("<Object at='1 0'/>", world.Root());
  MoveX(pooled, 9, 1);
  Run(0.5f);
  // Puts x back to 1 while the move to 9 is half done. A tween that stayed attached would pull x
  // away again.
  Templates::Current().Restore(pooled);
  MoveY(pooled, 3, 1);
  Run(1);
  EXPECT_EQ(pooled.LocalPosition(), Vec3(1, 3, 0));
}

TEST_F(TweenTest, CallbacksMayRestartReplaceKillAndStartTweens) {
  Tween first = Slide(8), victim = Slide(8).OnComplete(Note(-1));
  first.OnComplete([&, mark = std::vector{1}] {
    // Both tweens end in the same frame. The first has its turn first, so the victim must not note
    // -1 any more.
    victim.Kill();
    // Replaces the callback that is running right now, so its captures must live on until it
    // returns: `mark` is read below. Restarting works here without `Keep`, because the tween is
    // still completing.
    first.OnComplete(Note(2)).Restart();
    for (int i = 0; i < 100; ++i) Animate(object, 0, [](float) {});
    notes.push_back(mark[0]);
  });
  Run(3);
  EXPECT_THAT(notes, ElementsAre(1, 2));
  EXPECT_EQ(TweenPlayer::Current().Count(), 0);
}

TEST_F(TweenTest, ARoutineAwaitsCompletionOrTheEnd) {
  // The tween and the callback are parameters because a coroutine copies those into its frame.
  // Captures would stay in the lambda object.
  const auto await = [](Tween tween, std::function<void()> then) -> Routine {
    co_await tween;
    then();
  };
  const Tween endless = Slide(1).SetLoops(Tween::Forever);
  SceneBehaviour& behaviour = object.Add<SceneBehaviour>();
  behaviour.StartRoutine(await(endless, Note(2)));
  // A kept tween stays alive after completing, so the wait must end on completion and not only
  // when the tween is gone.
  behaviour.StartRoutine(await(Slide(8).Keep(), Note(1)));
  Run(1);
  EXPECT_THAT(notes, ElementsAre(1));
  endless.Kill();
  Run(0.1f);
  EXPECT_THAT(notes, ElementsAre(1, 2));
}

TEST_F(TweenTest, ASequenceChainsJoinsAndRewindsItsParts) {
  const Tween sequence = Sequence(object)
                             .AppendCallback(Note(1))
                             .Append(Slide(8))
                             .Join(ScaleTo(object, 3, 1).SetDelay(1))
                             .AppendInterval(1)
                             .Append(Slide(4).OnComplete(Note(2)))
                             .OnComplete(Note(3))
                             .Keep();
  for (int run = 0; run < 2; ++run) {
    Run(1);
    EXPECT_EQ(object.LocalScale().x, 1);
    Run(2.5f);
    EXPECT_EQ(X(), 6);
    EXPECT_EQ(object.LocalScale().x, 3);
    Run(0.5f);
    // Rewinds the position at once, but mark 1 comes only with the next frame. The restart after
    // the second run therefore adds no mark.
    sequence.Restart();
    EXPECT_EQ(X(), 0);
  }
  EXPECT_THAT(notes, ElementsAre(1, 2, 3, 1, 2, 3));
}

TEST_F(TweenTest, ASequenceThatHasRunGoesOnWithWhatIsAppended) {
  const Sequence sequence(object);
  sequence.Keep();
  Run(1);
  sequence.Append(Slide(8)).AppendCallback(Note(1));
  Run(5);
  sequence.AppendCallback([&] { sequence.Append(Slide(0)).AppendCallback(Note(2)); });
  // One frame for the callback that appends the slide, then half a second of that slide from 8 to
  // 0.
  Run(0.0625f + 0.5f);
  EXPECT_EQ(X(), 4);
  Run(0.5f);
  EXPECT_THAT(notes, ElementsAre(1, 2));
  EXPECT_TRUE(sequence.IsDone());
}

TEST_F(TweenTest, AnEndlessSequenceThatPausesItselfMakesOneRoundPerPlay) {
  const Sequence pacing(object);
  pacing.Append(Slide(8, 0.3f)).Append(Slide(0, 0.3f)).AppendCallback([&] {
    // A round of 0.6 s ends 0.025 s before its tenth frame does. That rest must not carry the next
    // round past the pause, or X would not be 0 below.
    notes.push_back(1);
    pacing.Pause();
  });
  pacing.SetLoops(Tween::Forever).Pause();
  for (std::size_t round = 1; round <= 20; ++round) {
    pacing.Play();
    Run(0.25f);
    ASSERT_GT(X(), 4);
    Run(2);
    ASSERT_EQ(X(), 0);
    ASSERT_EQ(notes.size(), round);
  }
}

TEST_F(TweenTest, ASequenceStopsAtTheCallbackThatTakesControlOfIt) {
  const std::function<void(Tween, SceneBehaviour&)> interruptions[] = {
      [](Tween tween, SceneBehaviour&) { tween.Kill(); },
      [](Tween tween, SceneBehaviour&) { tween.Pause(); },
      [](Tween tween, SceneBehaviour&) { tween.Restart(); },
      [](Tween, SceneBehaviour& owner) { owner.Destroy(); },
  };
  for (const auto& interrupt : interruptions) {
    SceneBehaviour& owner = object.Add<SceneBehaviour>();
    const Sequence sequence(owner);
    // Appending a sequence to itself must do no harm, and the callback behind it still has to run.
    sequence.Append(sequence).AppendCallback([&] {
      notes.push_back(1);
      interrupt(sequence, owner);
    });
    // Takes no time, so it would run in the same frame as the callback and move X to 8 if the
    // sequence did not stop there.
    sequence.Append(Slide(8, 0)).OnComplete(Note(-1));
    world.RunFrame();
    // Ends what was only paused or restarted, so that it cannot play on during the next case.
    sequence.Kill();
  }
  EXPECT_EQ(X(), 0);
  EXPECT_THAT(notes, ElementsAre(1, 1, 1, 1));
}

TEST_F(TweenTest, APathIsTravelledEvenlyFacingAhead) {
  MoveAlong(object, {{0, 0, 0}, {6, 0, 0}, {6, 0, -2}}, 1, {.lookAhead = 0.01f}).SetEase(Ease::Linear);
  // The path is 6 + 2 = 8 long, so half the time leads 4 units along the first leg, not to the
  // corner.
  Run(0.5f);
  EXPECT_EQ(object.LocalPosition(), Vec3(4, 0, 0));
  EXPECT_NEAR(object.Forward().x, 1, 1e-4f);
  Run(0.5f);
  EXPECT_EQ(object.LocalPosition(), Vec3(6, 0, -2));
  EXPECT_NEAR(object.Forward().z, -1, 1e-4f);

  const Vec3 corner[] = {{0, 0, 0}, {4, 4, 0}, {8, 0, 0}};
  const Path curved(corner, Path::Shape::CatmullRom);
  EXPECT_NEAR(glm::distance(curved.At(0.5f), corner[1]), 0, 1e-3f);
  EXPECT_GT(curved.At(0.4f).y, curved.At(0.4f).x + 0.1f) << "it bulges beyond the straight line";
}

TEST_F(TweenTest, APunchLeavesTheScaleAsItWasEvenWhenRestartedMidway) {
  const Tween punch = PunchScale(object, Vec3(0.5f), 0.75f);
  Run(0.125f);
  EXPECT_NEAR(object.LocalScale().x, 1.5f, 1e-4f);
  // The scale is at 1.5 here. Taking that as the new start would leave the object too large at the
  // end.
  punch.Restart();
  Run(1);
  EXPECT_EQ(object.LocalScale(), Vec3(1));
}

}  // namespace
}  // namespace Engine
