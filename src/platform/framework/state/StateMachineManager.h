#pragma once

#include <concepts>
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/core/FrameworkModule.h"
#include "platform/framework/state/StateMachine.h"

namespace Framework {

/// Creates state machines and updates them once a frame, oldest first.
class StateMachineManager : public FrameworkModule {
 public:
  StateMachineManager() : FrameworkModule(ModuleOrder::StateMachines) {}

  /// Makes one of each state and runs their `OnInit`; the name appears in error messages.
  ///
  ///   m_Fsm = manager.Create<VisitorAppear, VisitorShopping, VisitorLeave>(*this, "17");
  template <class... TStates, class TOwner>
  requires(std::derived_from<TStates, StateMachineState<TOwner>>&&...)
      [[nodiscard]] StateMachine<TOwner> Create(TOwner& owner, std::string name = {}) {
    std::vector<std::unique_ptr<StateBase>> states;
    const auto add = [&](std::unique_ptr<StateMachineState<TOwner>> state) {
      state->m_Owner = &owner;
      states.push_back(std::move(state));
    };
    (add(std::make_unique<TStates>()), ...);
    return StateMachine<TOwner>(Launch(std::move(name), std::move(states)));
  }

 private:
  std::shared_ptr<StateRunner> Launch(std::string name, std::vector<std::unique_ptr<StateBase>> states);
  void Update(float elapseSeconds, float realElapseSeconds) override;

  std::vector<std::weak_ptr<StateRunner>> m_Runners;
};

}  // namespace Framework
