#pragma once

#include <coroutine>
#include <functional>
#include <memory>
#include <utility>

namespace Engine {

/// What a routine waits for; made by the functions below.
struct Wait {
  enum class Phase { Frame, FixedStep, EndOfFrame };
  Phase phase = Phase::Frame;
  double seconds = 0;
  std::function<bool()> until;
};

inline Wait NextFrame() {
  return {};
}
/// Game time; at least one frame passes.
inline Wait Seconds(float seconds) {
  return {.seconds = seconds};
}
inline Wait FixedStep() {
  return {.phase = Wait::Phase::FixedStep};
}
inline Wait EndOfFrame() {
  return {.phase = Wait::Phase::EndOfFrame};
}

/// The progress of one started routine, shared with the routines that it awaits.
struct RoutineRun {
  /// The innermost coroutine, which continues when the wait is over.
  std::coroutine_handle<> current;
  Wait wait;
  long waitFrame = 0;
  bool done = false;
};

/// A coroutine that `SceneBehaviour::StartRoutine` runs. It may `co_await` a `Wait`, another `Routine`, or
/// anything with `bool IsDone() const`, such as a tween. Take its arguments by value, and do not write it
/// as a capturing lambda: both would dangle after the first wait.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Coroutine = std::coroutine_handle<promise_type>;

  struct Suspend {
    bool ready;
    bool await_ready() const noexcept { return ready; }
    void await_suspend(std::coroutine_handle<>) const noexcept {}
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineRun* run = nullptr;
    std::coroutine_handle<> caller;
    std::unique_ptr<Routine> awaited;

    Routine get_return_object() { return Routine(Coroutine::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      run->current = caller;
      run->waitFrame = NotWaiting;
      return {};
    }
    void return_void() {}
    void unhandled_exception() {
      run->done = true;
      throw;
    }

    Suspend await_transform(Wait wait);
    Suspend await_transform(Routine inner);
    template <class T>
    requires requires(const T& work) { work.IsDone(); }
    Suspend await_transform(T work) {
      if (work.IsDone()) return {true};
      return await_transform(Wait{.until = [work] { return work.IsDone(); }});
    }
  };

  Routine(Routine&& other) noexcept : m_Coroutine(std::exchange(other.m_Coroutine, {})) {}
  ~Routine() {
    if (m_Coroutine) m_Coroutine.destroy();
  }

 private:
  friend class Scheduler;
  static constexpr long NotWaiting = -1;

  explicit Routine(Coroutine coroutine) : m_Coroutine(coroutine) {}
  void Enter(RoutineRun& run, std::coroutine_handle<> caller);

  Coroutine m_Coroutine;
};

/// Watches or stops a started routine, or a delayed or repeating call. Dropping it stops nothing.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineRun> run) : m_Run(std::move(run)) {}

  bool IsDone() const {
    const auto run = m_Run.lock();
    return !run || run->done;
  }
  void Stop() const {
    if (const auto run = m_Run.lock()) run->done = true;
  }

 private:
  std::weak_ptr<RoutineRun> m_Run;
};

}  // namespace Engine
