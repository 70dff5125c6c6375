/*
 * Pins down when routines resume, what ends them and what happens when one throws or destroys its
 * own object. The tests start small coroutines on a `Probe`, run the world for a number of frames,
 * and then compare either the shared log or the frame numbers that the callbacks noted. The
 * expected numbers rest on sixty frames to the second.
 */
#include <gmock/gmock.h>

#include "platform/engine/scene/Probe.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Action = std::function<void()>;

template <class Awaited>
Routine After(Awaited awaited, Action then) {
  // The awaited value and the callback are parameters taken by value, so they live in the
  // coroutine's own frame until it ends.
  co_await std::move(awaited);
  then();
}

/// Waits for ever, with a local whose destructor calls `leave`.
Routine Guarded(Action leave) {
  // A `shared_ptr` calls its deleter even for a null pointer, which a `unique_ptr` would not, so
  // `leave` runs whenever the coroutine is torn down.
  const std::shared_ptr<void> guard(nullptr, [&](void*) { leave(); });
  for (;;) co_await NextFrame();
}

class RoutineTest : public testing::Test {
 protected:
  Action NoteFrame() {
    return [this] { frames.push_back(world.FrameCount()); };
  }

  std::string log;
  std::vector<long> frames;
  World world;
  SceneObject& object = world.Root().CreateChild("a");
  Probe& owner = object.Add<Probe>(log);
};

TEST_F(RoutineTest, WaitsEndInTheirPartOfTheFrame) {
  const auto note = [this](const char* word) { return [this, word] { log += word; }; };
  world.RunFrame();
  log.clear();
  owner.StartRoutine(After(EndOfFrame(), note("end ")));
  owner.StartRoutine(After(NextFrame(), note("next ")));
  owner.StartRoutine(After(FixedStep(), note("fixed ")));
  // An empty handle has nothing to wait for, so "now" is logged inside `StartRoutine`, before any
  // frame runs.
  owner.StartRoutine(After(RoutineHandle(), note("now ")));
  // This one starts in the middle of a frame, and even a wait of zero seconds then ends only in
  // the following frame.
  owner.Hooks["frame"] = [&] { owner.StartRoutine(After(Seconds(0), note("later "))); };
  world.RunFrame();
  world.RunFrame();
  EXPECT_EQ(log, "now fixed a.frame next a.after end a.frame later a.after ");
}

TEST_F(RoutineTest, SecondsAreWholeFramesAndDoNotDrift) {
  // Routines keep running on a disabled behaviour; only hiding or destroying ends them.
  owner.SetEnabled(false);
  for (const float seconds : {0.1f, 0.5f, 3.0f, 600.0f})
    owner.StartRoutine(After(Seconds(seconds), NoteFrame()));
  world.RunFor(602);
  EXPECT_THAT(frames, ElementsAre(6, 30, 180, 36000));
}

TEST_F(RoutineTest, AnAwaitedRoutineReturnsInTheSameFrameAndStopsWithItsCaller) {
  owner.StartRoutine(After(After(Seconds(0.1f), NoteFrame()), NoteFrame()));
  // Its inner wait would end at frame 60, but it is stopped after 30, so neither of its callbacks
  // runs. The routine below that awaits it resumes in frame 31.
  const RoutineHandle stopped = owner.StartRoutine(After(After(Seconds(1), NoteFrame()), NoteFrame()));
  owner.StartRoutine(After(stopped, NoteFrame()));
  world.RunFor(0.5f);
  stopped.Stop();
  world.RunFor(1);
  EXPECT_THAT(frames, ElementsAre(6, 6, 31));
  EXPECT_EQ(world.RoutineCount(), 0);
}

TEST_F(RoutineTest, HidingEndsRoutinesButOnlyDestructionEndsCalls) {
  owner.StartRoutine(After(Seconds(0.1f), NoteFrame()));
  // First after 0.5 s and then each second, so it notes frames 30 and 90. The call after 1 s notes
  // 60, and the one after 3 s is cut off by the destruction at frame 120.
  owner.CallEvery(0.5f, 1, NoteFrame());
  owner.CallAfter(1, NoteFrame());
  owner.CallAfter(3, NoteFrame());
  object.SetActive(false);
  // There is nothing to wait for here, yet the callback must not run, because the object is
  // already hidden.
  owner.StartRoutine(After(RoutineHandle(), NoteFrame()));
  world.RunFor(2);
  object.Destroy();
  world.RunFor(2);
  EXPECT_THAT(frames, ElementsAre(30, 60, 90));
  EXPECT_EQ(world.RoutineCount(), 0);
}

TEST_F(RoutineTest, ARoutineMayDestroyItsObjectAndGoesNoFurtherThanItsNextWait) {
  owner.StartRoutine(After(After(NextFrame(), [&] { object.Destroy(); }), NoteFrame()));
  owner.StartRoutine(After(NextFrame(), NoteFrame()));
  world.RunFor(0.1f);
  EXPECT_THAT(frames, ElementsAre());
  EXPECT_EQ(world.Root().ChildCount(), 0);
}

TEST_F(RoutineTest, ARoutinesLocalsGoBeforeItsBehaviourDoes) {
  SceneBehaviour& other = world.Root().CreateChild("b").Add<SceneBehaviour>();
  // Empty means that the guard never ran, which an ordinary bool could not tell from a behaviour
  // that was already gone.
  std::optional<bool> behaviourWasThere;
  other.StartRoutine(Guarded([&, handle = Handle(other)] { behaviourWasThere = handle != nullptr; }));
  owner.Hooks["destroy"] = [&] { other.Object().Destroy(); };
  object.Destroy();
  world.RunFor(0.1f);
  EXPECT_EQ(behaviourWasThere, true);
}

TEST_F(RoutineTest, AThrowingRoutineEndsAndLeavesTheOthersRunning) {
  owner.StartRoutine(After(After(NextFrame(), [] { throw std::runtime_error("fault"); }), NoteFrame()));
  owner.StartRoutine(After(NextFrame(), NoteFrame()));
  // The exception leaves the frame before the second routine has its turn, so that one notes frame
  // 2 and not 1.
  EXPECT_THROW(world.RunFrame(), std::runtime_error);
  world.RunFor(0.1f);
  EXPECT_THAT(frames, ElementsAre(2));
}

}  // namespace
}  // namespace Engine
