/*
 * Turns changes of a behaviour's state into its life calls. Enabling, destroying, finishing and
 * changes of the owning object lead to `Refresh`, which compares the wanted state with the last
 * one reported and makes the calls between them. Routines and timed calls run in the world's
 * scheduler, in two handle lists because hiding the object ends just the routines.
 */
#include "platform/engine/scene/SceneBehaviour.h"

#include <algorithm>

#include "platform/engine/scene/World.h"

namespace Engine {
namespace {

void StopAll(std::vector<RoutineHandle>& handles) {
  for (const RoutineHandle& handle : handles) handle.Stop();
  handles.clear();
}

Routine Delayed(float delay, std::function<void()> call) {
  co_await Seconds(delay);
  call();
}

Routine Repeated(float firstDelay, float interval, std::function<void()> call) {
  const World& world = World::Current();
  // Counts from the last due time, so small delays do not add up, but missed calls are not made up
  // for: with interval 1 and due 5, the next is 6 at time 5.3, and 7.5 at time 7.5.
  for (double due = world.Time() + firstDelay;; due = std::max(due + interval, world.Time())) {
    co_await Seconds(static_cast<float>(due - world.Time()));
    call();
  }
}

}  // namespace

SceneBehaviour::~SceneBehaviour() {
  StopRoutines();
  StopCalls();
}

void SceneBehaviour::SetEnabled(bool enabled) {
  m_Enabled = enabled;
  if (m_Created) Refresh();
}

void SceneBehaviour::Destroy() {
  if (std::exchange(m_Doomed, true)) return;
  World::Current().m_DoomedBehaviours.emplace_back(this);
  StopCalls();
  Refresh();
}

RoutineHandle SceneBehaviour::StartRoutine(Routine routine) {
  if (m_Doomed || !m_Object->ActiveInTree()) return {};
  return World::Current().m_Scheduler.Start(std::move(routine), m_Routines);
}

void SceneBehaviour::StopRoutines() {
  StopAll(m_Routines);
}

RoutineHandle SceneBehaviour::CallAfter(float delay, std::function<void()> call) {
  return World::Current().m_Scheduler.Start(Delayed(delay, std::move(call)), m_Calls);
}

RoutineHandle SceneBehaviour::CallEvery(float firstDelay, float interval, std::function<void()> call) {
  return World::Current().m_Scheduler.Start(Repeated(firstDelay, interval, std::move(call)), m_Calls);
}

void SceneBehaviour::StopCalls() {
  StopAll(m_Calls);
}

void SceneBehaviour::Refresh() {
  const auto active = [this] { return !m_Doomed && m_Object->ActiveInTree(); };
  if (active() && !std::exchange(m_Created, true)) {
    m_Creating = true;
    OnCreate();
    m_Creating = false;
  }
  if (!active()) StopRoutines();
  // A change made inside `OnCreate` stops here; the outer call reads the final state afterwards,
  // so `OnEnable` waits until `OnCreate` has returned.
  if (m_Creating) return;

  const bool running = m_Enabled && active();
  if (std::exchange(m_Running, running) == running) return;
  if (running) {
    World::Current().m_Starting.emplace_back(this);
    OnEnable();
  } else {
    OnDisable();
  }
}

void SceneBehaviour::Finish() {
  m_Doomed = true;
  Refresh();
  if (std::exchange(m_Created, false)) OnDestroy();
  // Comes after `OnDisable` and `OnDestroy`, as either may have set up new timed calls.
  StopCalls();
  Expire();
}

}  // namespace Engine
