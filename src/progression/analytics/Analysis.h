#pragma once

#include <optional>
#include <string>

#include "platform/services/OtherStatistics.h"
#include "progression/analytics/AnalysisEvent.h"

namespace Halvora {

/// Turns the game's usage events into one outside service's calls.
class IAnalysis {
 public:
  virtual ~IAnalysis() = default;
  virtual void Init() = 0;
  virtual void Event(const AnalysisEvent& evt) = 0;
};

class AnalysisBase : public IAnalysis {};

/// The usage-statistics service: custom events, the video's place as the label of "play_video".
class AnalysisStatistics final : public AnalysisBase {
 public:
  void Init() override;
  void Event(const AnalysisEvent& evt) override;
};

/// The install-attribution service, in its own standard events and parameters.
class AnalysisAttribution final : public AnalysisBase {
 public:
  void Init() override;
  void Event(const AnalysisEvent& evt) override;
};

/// A second game-statistics service, which is started and told nothing.
class AnalysisGameTracking final : public AnalysisBase {
 public:
  void Init() override;
  void Event(const AnalysisEvent&) override {}
};

/// The app-analytics platform, which is only checked and told nothing.
class AnalysisPlatform final : public IAnalysis {
 public:
  void Init() override;
  void Event(const AnalysisEvent&) override {}

  /// Set once the platform's dependencies are resolved.
  std::optional<Services::AnalyticsPlatform::App> app;
};

}  // namespace Halvora
