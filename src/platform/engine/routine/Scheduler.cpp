/*
 * Runs each task's innermost coroutine until it waits or the outermost one ends. `Resume` steps
 * the tasks that wait in its phase, then sweeps away the finished ones. Routines may start others
 * meanwhile, so the loops go by index.
 */
#include "platform/engine/routine/Scheduler.h"

#include <algorithm>

#include "platform/engine/scene/World.h"

namespace Engine {
namespace {

/// Keeps rounding from adding a frame to a wait of a whole number of frames.
constexpr float TimeTolerance = 1e-4f;

bool WaitIsOver(RoutineRun& run, float elapsed) {
  if (run.wait.phase != Wait::Phase::Frame) return true;
  if (run.waitFrame == World::Current().FrameCount()) return false;
  if (run.wait.until) return run.wait.until();
  // With 0.05 s to wait and frames of 0.02 s, 0.03, 0.01 and -0.01 remain: it ends on the third.
  run.wait.seconds -= elapsed;
  return run.wait.seconds <= TimeTolerance;
}

}  // namespace

RoutineHandle Scheduler::Start(Routine routine, std::vector<RoutineHandle>& owned) {
  const auto task = m_Tasks.emplace_back(std::make_shared<Task>(std::move(routine)));
  task->routine.Enter(*task, nullptr);
  std::erase_if(owned, [](const RoutineHandle& handle) { return handle.IsDone(); });
  owned.emplace_back(task);
  RunToNextWait(*task);
  return RoutineHandle(task);
}

void Scheduler::Resume(Wait::Phase phase, float elapsed) {
  // The count is taken beforehand: tasks added during the loop have already run to their first
  // wait.
  for (size_t i = 0, count = m_Tasks.size(); i < count; ++i) {
    Task& task = *m_Tasks[i];
    if (!task.done && task.wait.phase == phase && WaitIsOver(task, elapsed)) RunToNextWait(task);
  }
  Sweep();
}

void Scheduler::Sweep() {
  // By index, because a dying routine's locals may start other routines.
  for (size_t i = 0; i < m_Tasks.size(); ++i) {
    if (m_Tasks[i]->done) std::exchange(m_Tasks[i], nullptr).reset();
  }
  std::erase(m_Tasks, nullptr);
}

int Scheduler::Count() const {
  return std::ranges::count_if(m_Tasks, [](const auto& task) { return task && !task->done; });
}

void Scheduler::RunToNextWait(RoutineRun& run) {
  do {
    run.current.resume();
    // A finished coroutine puts its caller in `current`; the outermost has none.
    if (!run.current) run.done = true;
  } while (!run.done && run.waitFrame == Routine::NotWaiting);
}

}  // namespace Engine
