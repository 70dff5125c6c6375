#pragma once

#include <vector>

#include "platform/engine/routine/Routine.h"

namespace Engine {

/// Resumes the world's routines when their waits are over.
class Scheduler {
 public:
  /// Runs `routine` up to its first wait, having added it to its owner's list, where it can be stopped.
  RoutineHandle Start(Routine routine, std::vector<RoutineHandle>& owned);
  void Resume(Wait::Phase phase, float elapsed = 0);
  /// Destroys the routines that have ended, with their locals. Not from inside a routine.
  void Sweep();
  int Count() const;

 private:
  struct Task : RoutineRun {
    explicit Task(Routine started) : routine(std::move(started)) {}
    Routine routine;
  };

  static void RunToNextWait(RoutineRun& run);

  std::vector<std::shared_ptr<Task>> m_Tasks;
};

}  // namespace Engine
