#pragma once

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/framework/core/UserData.h"

namespace Framework {

class StateRunner;

/// The part of a state that does not depend on its owner's type; derive from `StateMachineState`.
class StateBase {
 public:
  StateBase() = default;
  StateBase(const StateBase&) = delete;
  StateBase& operator=(const StateBase&) = delete;
  virtual ~StateBase() = default;

 protected:
  /// Runs once for every state, in the machine's order, while the machine is created.
  virtual void OnInit() {}
  virtual void OnEnter() {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  /// `isShutdown` is true when the machine is being destroyed.
  virtual void OnLeave(bool /*isShutdown*/) {}

  /// Leaves the current state and enters the other before it returns.
  template <class TState>
  void ChangeState() {
    ChangeState(typeid(TState));
  }

  /// Game time since the current state was entered, this frame's included.
  float CurrentStateTime() const;

  /// Answers the machine's event of that id whenever this state is the current one.
  void SubscribeEvent(int eventId, std::function<void(const UserData&)> handler);

 private:
  friend class StateRunner;

  void ChangeState(const std::type_info& state);

  StateRunner* m_Runner = nullptr;
  std::vector<std::pair<int, std::function<void(const UserData&)>>> m_Handlers;
};

/// Runs the states of one `StateMachine`. It outlives a callback that destroys its machine.
class StateRunner : public std::enable_shared_from_this<StateRunner> {
 public:
  StateRunner(std::string name, std::vector<std::unique_ptr<StateBase>> states);

  void InitStates();
  void Start(const std::type_info& state);
  void Change(const std::type_info& state);
  void Update(float elapseSeconds, float realElapseSeconds);
  void FireEvent(int eventId, const UserData& userData);
  /// Leaves the current state and stops for good.
  void ShutDown();
  /// Stops for good without a word to the states.
  void Abandon();

  const StateBase* Current() const { return m_Current; }
  float CurrentStateTime() const { return m_CurrentStateTime; }

 private:
  StateBase& Find(const std::type_info& state) const;
  void Enter(StateBase& state);

  std::string m_Name;
  std::vector<std::unique_ptr<StateBase>> m_States;
  StateBase* m_Current = nullptr;
  float m_CurrentStateTime = 0;
  bool m_Stopped = false;
};

}  // namespace Framework
