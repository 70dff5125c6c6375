#pragma once

#include <memory>
#include <vector>

#include "platform/framework/core/FrameworkComponent.h"
#include "progression/analytics/Analysis.h"

namespace Halvora {

/// Hands the screens' usage events to the statistics and attribution services, which it starts once.
class AnalysisManager final : public Framework::FrameworkComponent {
 public:
  /// Starts every adapter the first time; an adapter that fails to start is reported and skipped.
  void Init();
  /// To every adapter in order; an adapter's failure reaches the caller.
  void Event(const AnalysisEvent& evt);

  void Add(std::unique_ptr<IAnalysis> adapter) { Analysis.push_back(std::move(adapter)); }

  std::vector<std::unique_ptr<IAnalysis>> Analysis;

 private:
  void OnStart() override;

  bool m_Inited = false;
};

}  // namespace Halvora
