#pragma once

#include "platform/framework/state/Procedure.h"

namespace Halvora {

/// The first procedure: sets the language and waits until resources can be loaded.
class ProcedureLaunch final : public Framework::Procedure {
 private:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  bool m_ResourceLoaded = false;
};

}  // namespace Halvora
