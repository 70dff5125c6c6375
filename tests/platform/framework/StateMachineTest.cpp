/*
 * Drives state machines frame by frame and compares, in order, the lines their states write to the
 * Trace. The states change state or destroy their machine from inside, which is where order
 * matters most. Take empties the trace, so an expectation covers what happened since the one
 * before it.
 */
#include "platform/framework/FrameworkFixture.h"
#include "platform/framework/resource/ResourceLoader.h"
#include "platform/framework/state/Procedure.h"

namespace Framework {
namespace {

struct Walker {
  StateMachine<Walker> Machine;
};

// The base is a parameter so that procedures can be traced in the same way as the walker's states.
template <char Name, class TBase = StateMachineState<Walker>>
struct Traced : TBase {
  void OnEnter() override { Trace::Add("enter {0}", Name); }
  void OnLeave(bool isShutdown) override { Trace::Add("leave {0} {1}", Name, isShutdown); }
};

struct Resting : Traced<'R'> {
  void OnUpdate(float, float) override { Trace::Add("update R"); }
};

struct Walking : Traced<'W'> {
  void OnInit() override {
    SubscribeEvent(0, [](const UserData&) { Trace::Add("heard"); });
  }
  void OnUpdate(float, float) override {
    if (CurrentStateTime() >= 0.125f) ChangeState<Resting>();
  }
};

/// Destroys its machine from inside, as a visitor does when it hides itself.
struct Vanishing : Traced<'V'> {
  // Destroy calls OnLeave(true) at once, and the ChangeState after it enters nothing. Reading
  // Farewell then shows that the state object outlives the call that ended its machine. Traced's
  // own OnEnter is not called, so no "enter V" appears.
  void OnEnter() override {
    Owner().Machine.Destroy();
    ChangeState<Resting>();
    Trace::Add("{0}", Farewell);
  }
  std::string Farewell = "still whole after the end";
};

class StateMachineTest : public FrameworkFixture {
 protected:
  // Create receives a reference to the walker that is still being initialized, so it may keep the
  // reference but must not use Machine yet.
  Walker m_Walker{Get<StateMachineManager>().Create<Walking, Resting, Vanishing>(m_Walker)};
};

TEST_F(StateMachineTest, TimesEachStateAndHearsEventsOnlyInTheSubscribedOne) {
  m_World.RunFrame();
  m_Walker.Machine.Start<Walking>();
  m_World.RunFrame(0.0625f);
  m_Walker.Machine.FireEvent(0);
  m_Walker.Machine.FireEvent(1);
  EXPECT_THAT(Trace::Take(), ElementsAre("enter W", "heard"));

  // 0.0625 + 0.0625 is exactly 0.125 in a float, so this frame meets the >= in Walking and changes
  // state.
  m_World.RunFrame(0.0625f);
  // Resting has no subscription, so this adds no line.
  m_Walker.Machine.FireEvent(0);
  EXPECT_THAT(Trace::Take(), ElementsAre("leave W False", "enter R"));
  EXPECT_EQ(m_Walker.Machine.CurrentStateTime(), 0);
  EXPECT_THROW(m_Walker.Machine.Start<Walking>(), std::logic_error);
}

TEST_F(StateMachineTest, AStateMayDestroyItsOwnMachine) {
  m_Walker.Machine.Start<Vanishing>();
  m_World.RunFrame();
  EXPECT_THAT(Trace::Take(), ElementsAre("leave V True", "still whole after the end"));
  EXPECT_FALSE(m_Walker.Machine.IsRunning());
}

TEST_F(StateMachineTest, ADroppedMachineStopsWithoutCallingItsStates) {
  m_Walker.Machine.Start<Resting>();
  // Unlike Destroy, this brings no "leave R", and the next frame brings no update.
  m_Walker.Machine = {};
  m_World.RunFrame();
  EXPECT_THAT(Trace::Take(), ElementsAre("enter R"));
}

TEST_F(StateMachineTest, ProceduresStartWithTheEntranceAndAreLeftAtShutdown) {
  auto& procedures = Get<ProcedureManager>();
  // The first type listed is the entrance; B is not entered.
  procedures.StartProcedures<Traced<'A', Procedure>, Traced<'B', Procedure>>();
  procedures.Destroy();
  m_World.RunFrame();
  EXPECT_THAT(Trace::Take(), ElementsAre("enter A", "leave A True"));
}

struct Ping : PoolEventArgs {
  int Number;
};

TEST_F(StateMachineTest, RunsAfterTheNotificationsAndLoadsOfItsFrame) {
  m_Walker.Machine.Start<Resting>();
  auto& events = Get<EventPool>();
  const auto listener = events.Subscribe<Ping>([&](const Ping& ping) {
    Trace::Add("ping {0}", ping.Number);
    // Fired during delivery, so it waits for the next frame: "ping 3" follows the first "update
    // R".
    if (ping.Number == 1) events.Fire(this, Ping{{}, 3});
  });
  // Requested before the pings are fired, yet it runs after them, because the order within a frame
  // is notifications, loads, then states.
  Get<ResourceLoader>().Load(events, "asset", 0, [] { Trace::Add("load"); });
  events.Fire(this, Ping{{}, 1});
  events.Fire(this, Ping{{}, 2});
  Settle();
  EXPECT_THAT(Trace::Take(),
              ElementsAre("enter R", "ping 1", "ping 2", "load", "update R", "ping 3", "update R"));
}

}  // namespace
}  // namespace Framework
