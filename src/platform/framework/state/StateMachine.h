#pragma once

#include <memory>
#include <utility>

#include "platform/framework/state/StateRunner.h"

namespace Framework {

class StateMachineManager;

/// A state of a machine over a `TOwner`; its hooks are those of `StateBase`.
template <class TOwner>
class StateMachineState : public StateBase {
 protected:
  /// Available from `OnInit` on.
  TOwner& Owner() const { return *m_Owner; }

 private:
  friend class StateMachineManager;

  TOwner* m_Owner = nullptr;
};

/// A finite-state machine that its owner keeps as a member, made by `StateMachineManager::Create`.
/// It may be destroyed from inside one of its own states. Dropping it stops it without calling any state,
/// since its owner is by then half gone.
template <class TOwner>
class StateMachine {
 public:
  StateMachine() = default;
  StateMachine(StateMachine&&) noexcept = default;
  StateMachine& operator=(StateMachine other) noexcept {
    std::swap(m_Runner, other.m_Runner);
    return *this;
  }
  ~StateMachine() {
    if (m_Runner) m_Runner->Abandon();
  }

  /// Enters the first state at once; a machine starts only once.
  template <class TState>
  void Start() {
    if (m_Runner) m_Runner->Start(typeid(TState));
  }

  /// Leaves the current state with `isShutdown` set and empties the machine.
  void Destroy() {
    if (const auto runner = std::exchange(m_Runner, nullptr)) runner->ShutDown();
  }

  /// Calls the current state's handlers for that event.
  void FireEvent(int eventId, const UserData& userData = {}) {
    if (m_Runner) m_Runner->FireEvent(eventId, userData);
  }

  bool IsRunning() const { return m_Runner && m_Runner->Current(); }

  template <class TState>
  bool IsIn() const {
    return m_Runner && dynamic_cast<const TState*>(m_Runner->Current());
  }

  float CurrentStateTime() const { return m_Runner ? m_Runner->CurrentStateTime() : 0; }

 private:
  friend class StateMachineManager;

  explicit StateMachine(std::shared_ptr<StateRunner> runner) : m_Runner(std::move(runner)) {}

  std::shared_ptr<StateRunner> m_Runner;
};

}  // namespace Framework
