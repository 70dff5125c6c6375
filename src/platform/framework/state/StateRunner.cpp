/*
 * Moves one machine through its states: Start and Change look the target up by type and enter it,
 * while Update and FireEvent pass calls on to the current state. Any of these callbacks may
 * destroy the machine, so most entry points hold a shared pointer to the runner and test m_Stopped
 * afterwards.
 */
#include "platform/framework/state/StateRunner.h"

#include <stdexcept>

#include "platform/framework/text/Format.h"

namespace Framework {

float StateBase::CurrentStateTime() const {
  return m_Runner->CurrentStateTime();
}

void StateBase::SubscribeEvent(int eventId, std::function<void(const UserData&)> handler) {
  m_Handlers.emplace_back(eventId, std::move(handler));
}

void StateBase::ChangeState(const std::type_info& state) {
  m_Runner->Change(state);
}

StateRunner::StateRunner(std::string name, std::vector<std::unique_ptr<StateBase>> states)
    : m_Name(std::move(name)), m_States(std::move(states)) {
  for (const auto& state : m_States) state->m_Runner = this;
}

void StateRunner::InitStates() {
  for (const auto& state : m_States) state->OnInit();
}

void StateRunner::Start(const std::type_info& state) {
  if (m_Current || m_Stopped)
    throw std::logic_error(Format("State machine '{0}' was started before.", m_Name));
  const auto keepAlive = shared_from_this();
  Enter(Find(state));
}

void StateRunner::Change(const std::type_info& state) {
  // The current state is cleared before OnLeave runs, so a ChangeState made from inside OnLeave
  // ends here.
  if (!m_Current) return;
  const auto keepAlive = shared_from_this();
  // The lookup comes first: an unknown target throws while the old state is still current.
  StateBase& next = Find(state);
  std::exchange(m_Current, nullptr)->OnLeave(false);
  if (!m_Stopped) Enter(next);
}

void StateRunner::Update(float elapseSeconds, float realElapseSeconds) {
  if (!m_Current) return;
  m_CurrentStateTime += elapseSeconds;
  // This takes no shared pointer of its own; StateMachineManager holds one during the call.
  m_Current->OnUpdate(elapseSeconds, realElapseSeconds);
}

void StateRunner::FireEvent(int eventId, const UserData& userData) {
  if (!m_Current) return;
  const auto keepAlive = shared_from_this();
  // A handler may subscribe another one, which could reallocate the list, so the loop walks a
  // copy.
  const auto handlers = m_Current->m_Handlers;
  for (const auto& [id, handler] : handlers) {
    if (id == eventId && !m_Stopped) handler(userData);
  }
}

void StateRunner::ShutDown() {
  const auto keepAlive = shared_from_this();
  StateBase* last = m_Current;
  // Stopping before OnLeave makes a state change requested there do nothing.
  Abandon();
  if (last) last->OnLeave(true);
}

void StateRunner::Abandon() {
  m_Current = nullptr;
  m_Stopped = true;
}

StateBase& StateRunner::Find(const std::type_info& state) const {
  for (const auto& candidate : m_States) {
    // Through a reference, typeid gives the state's actual class. The match is exact, so a base
    // class finds nothing here, though IsIn accepts one.
    const StateBase& known = *candidate;
    if (typeid(known) == state) return *candidate;
  }
  throw std::logic_error(Format("State machine '{0}' has no state '{1}'.", m_Name, state.name()));
}

void StateRunner::Enter(StateBase& state) {
  m_Current = &state;
  m_CurrentStateTime = 0;
  state.OnEnter();
}

}  // namespace Framework
