#pragma once

#include "platform/framework/state/StateMachineManager.h"

namespace Framework {

class ProcedureManager;

/// One phase of the application's life, such as loading or playing.
class Procedure : public StateMachineState<ProcedureManager> {};

/// Holds the machine that runs the procedures.
class ProcedureManager : public FrameworkComponent {
 public:
  /// Creates the procedures and enters the first at once.
  template <std::derived_from<Procedure> TEntrance, std::derived_from<Procedure>... TOthers>
  void StartProcedures() {
    m_Machine = Get<StateMachineManager>().Create<TEntrance, TOthers...>(*this, "Procedures");
    m_Machine.Start<TEntrance>();
  }

  template <std::derived_from<Procedure> TProcedure>
  bool IsIn() const {
    return m_Machine.IsIn<TProcedure>();
  }

 private:
  void OnDestroy() override { m_Machine.Destroy(); }

  StateMachine<ProcedureManager> m_Machine;
};

}  // namespace Framework
