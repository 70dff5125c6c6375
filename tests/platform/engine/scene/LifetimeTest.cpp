/*
 * Checks the order of a behaviour's calls, the delay between destroying something and its handles
 * turning empty, and how bindings and signals cope when their ends vanish. Probes write their
 * calls into a log that the tests compare as text. The largest test does this for each mix of
 * call, deed and victim and only asks that every log describes a proper life.
 */
#include <gmock/gmock.h>

#include <regex>

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/scene/Probe.h"

namespace Engine {
namespace {

TEST(LifetimeTest, CallsComeInOrderAndDestructionWaitsForTheEndOfTheFrame) {
  std::string log;
  World world;
  const Handle<Probe> probe = AddProbe(world.Root(), "a", log);
  const Handle<SceneObject> object = probe->Object(), child = object->CreateChild("child");
  world.RunFrame();
  EXPECT_EQ(log, "");

  object->SetActive(true);
  world.RunFrame();
  // Hiding and showing again logs a new disable and enable but no second start, since a behaviour
  // starts only once.
  object->SetActive(false);
  object->SetActive(true);
  world.RunFrame();
  EXPECT_EQ(std::exchange(log, ""),
            "a.create a.enable a.start a.frame a.after a.disable a.enable a.frame a.after ");

  object->Destroy();
  // Handles stay valid until the frame ends, although `Find` already passes over the destroyed
  // object.
  EXPECT_TRUE(probe && object && child);
  EXPECT_EQ(world.Root().Find("a"), nullptr);
  world.RunFrame();
  EXPECT_EQ(log, "a.disable a.destroy ");
  EXPECT_FALSE(probe || object || child);
}

/// What one probe wrote into the log, without its name.
std::string CallsOf(char name, const std::string& log) {
  std::string calls;
  for (const std::string_view entry : Split(log, ' ')) {
    // Skips the letter and the dot, so names must be one character long: "a.start" gives "start ".
    if (entry.front() == name) calls.append(entry.substr(2)) += ' ';
  }
  return calls;
}

TEST(LifetimeTest, AnythingMayBeDoneToAnyObjectFromInsideAnyCall) {
  using Deed = void (*)(SceneObject&, std::string&);
  const std::pair<const char*, Deed> deeds[] = {
      {"destroy", [](SceneObject& o, std::string&) { o.Destroy(); }},
      {"hide", [](SceneObject& o, std::string&) { o.SetActive(false); }},
      {"blink", [](SceneObject& o, std::string&) { o.SetActive(false), o.SetActive(true); }},
      {"move", [](SceneObject& o, std::string&) { o.SetParent(World::Current().Root()); }},
      {"strip", [](SceneObject& o, std::string&) { o.Behaviours().front()->Destroy(); }},
      {"disable", [](SceneObject& o, std::string&) { o.Behaviours().front()->SetEnabled(false); }},
      {"grow", [](SceneObject& o, std::string& log) { AddProbe(o, "n", log).Object().SetActive(true); }},
      {"crowd",
       [](SceneObject& o, std::string&) {
         for (int i = 0; i < 9; ++i) o.Add<SceneBehaviour>();
       }},
  };
  // A life is empty or begins with create. Frame calls may stand only between an enable and its
  // disable, each enable needs its disable, and destroy comes last.
  const std::regex wholeLife("(create (enable (start )?(frame |after )*disable )*destroy )?");
  // Seven calls, eight deeds and four victims make 224 worlds, each with a fresh log.
  for (const char* call : {"create", "enable", "start", "frame", "after", "disable", "destroy"}) {
    for (const auto& deed : deeds) {
      for (const char* path : {"p", "p/a", "p/a/c", "p/b"}) {
        std::string log;
        {
          // The world ends before the log is read. An object that "move" put under the root is out
          // of reach of `top->Destroy()` and gets its last calls only here.
          World world;
          SceneObject& parent = AddProbe(world.Root(), "p", log).Object();
          Probe& actor = AddProbe(parent, "a", log);
          AddProbe(actor.Object(), "c", log);
          AddProbe(parent, "b", log);
          // The victim is held by a handle, as it may be gone by the time the hook runs, for
          // example in a late "destroy" call.
          actor.Hooks[call] = [&, victim = Handle(world.Root().Find(path))] {
            if (victim) deed.second(*victim, log);
          };
          // Children are switched on while `p` is still inactive, so the tree wakes as a whole at
          // the last step and no hook can remove an object that this loop has yet to find.
          for (const char* shown : {"p/a/c", "p/a", "p/b", "p"}) world.Root().Find(shown)->SetActive(true);
          const Handle<SceneObject> top = parent;
          world.RunFor(0.05f);
          if (top) top->Destroy();
          world.RunFor(0.05f);
        }
        for (const char name : {'p', 'a', 'b', 'c', 'n'}) {
          EXPECT_TRUE(std::regex_match(CallsOf(name, log), wholeLife))
              << deed.first << ' ' << path << " in " << call << ": " << name << " got " << CallsOf(name, log);
        }
      }
    }
  }
}

TEST(LifetimeTest, OnEnableWaitsUntilOnCreateHasReturned) {
  std::string log;
  World world;
  Probe& probe = AddProbe(world.Root(), "a", log);
  probe.Hooks["create"] = [&] {
    // Enabling from inside `OnCreate` must not call `OnEnable` on the spot, or "a.enable" would
    // come before "ready".
    probe.SetEnabled(true);
    log += "ready ";
  };
  probe.Object().SetActive(true);
  EXPECT_EQ(log, "a.create ready a.enable ");
}

// Offers `Ring` as an operation and `pull` as a bindable field, so that a template can tie one to
// the other by name.
struct Bell : SceneBehaviour {
  void Declare(Fields& fields) override {
    fields.Field("pull", pull);
    fields.Operation("Ring", this, &Bell::Ring);
  }
  void Ring() { ++rings; }
  Binding pull;
  int rings = 0;
};

TEST(LifetimeTest, ARestoredObjectIsBoundToItsFreshBehaviours) {
  World world;
  ComponentRegistry::Current().Add<Bell>("Bell");
  SceneObject& object =
      Templates::Current().InstantiateText("<Object><Bell pull='Bell.Ring'/></Object>", world.Root());
  const Handle<Bell> old = object.Get<Bell>();
  Templates::Current().Restore(object);
  // The old behaviour can still be reached before the frame ends, but its binding leads to a
  // destroyed target and does nothing.
  old->pull();
  EXPECT_EQ(old->rings, 0) << "no binding reaches a destroyed behaviour";
  world.RunFrame();
  EXPECT_FALSE(old);
  object.Get<Bell>()->pull();
  EXPECT_EQ(object.Get<Bell>()->rings, 1);
}

TEST(SignalTest, HandlersMayLeaveJoinAndEmitAgain) {
  Signal<int> signal;
  std::string log;
  Connection first, second, third, late;
  // The handler drops its own connection and then still reads `name`, so its captures must outlive
  // the disconnect. Forty characters exceed what common string implementations store in place, so
  // a stale read would touch freed memory.
  first = signal.Connect([&, name = std::string(40, 'a')](int depth) {
    first.Disconnect();
    second = {};
    late = signal.Connect([&](int at) { log += "late" + std::to_string(at); });
    signal.Emit(depth + 1);
    log += name.front();
  });
  second = signal.Connect([&](int) { log += "never"; });
  third = signal.Connect([&](int at) { log += "c" + std::to_string(at); });
  signal.Emit(0);
  // The inner emission reaches `third` and then `late`, giving "c1late1". The outer one goes on
  // with "a" and "c0" and leaves out `late`, which joined after it began.
  EXPECT_EQ(log, "c1late1ac0");
}

TEST(SignalTest, AHandlerMayDestroyTheSignal) {
  auto signal = std::make_unique<Signal<>>();
  bool reached = false;
  // Both connections outlive the signal here, so their destructors must cope with its absence.
  const Connection first = signal->Connect([&] { signal.reset(); });
  const Connection second = signal->Connect([&] { reached = true; });
  signal->Emit();
  EXPECT_FALSE(reached);
}

}  // namespace
}  // namespace Engine
