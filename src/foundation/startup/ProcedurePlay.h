#pragma once

#include "platform/framework/state/Procedure.h"

namespace Halvora {

/// The last procedure, which loads the game scene and lasts until the application ends.
class ProcedurePlay final : public Framework::Procedure {
 private:
  void OnEnter() override;
  void OnLeave(bool isShutdown) override;
};

}  // namespace Halvora
