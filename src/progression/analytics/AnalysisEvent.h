#pragma once

#include <string>

namespace Halvora {

class CommodityData;
class MagicStoreKeeperData;

enum class AnalysisEventType { Default, AdShow, ButtonClick, StoreKeeperLevelUp, CommodityLevelUp };

/// A usage event that the screens report; the analysis manager hands it to every service's adapter.
struct AnalysisEvent {
  virtual ~AnalysisEvent() = default;
  virtual AnalysisEventType type() const { return AnalysisEventType::Default; }
};

/// Sent just before a rewarded video is asked for.
struct AnalysisEventAd final : AnalysisEvent {
  explicit AnalysisEventAd(std::string label) : Label(std::move(label)) {}
  AnalysisEventType type() const override { return AnalysisEventType::AdShow; }
  /// Where the video was offered.
  std::string Label;
};

struct AnalysisEventButtonClick final : AnalysisEvent {
  explicit AnalysisEventButtonClick(std::string buttonName = {}) : ButtonName(std::move(buttonName)) {}
  AnalysisEventType type() const override { return AnalysisEventType::ButtonClick; }
  std::string ButtonName;
};

/// The keeper's id and its level when the record is built.
struct AnalysisEventStoreKeeper final : AnalysisEvent {
  explicit AnalysisEventStoreKeeper(const MagicStoreKeeperData& keeper);
  AnalysisEventStoreKeeper(int id, int level) : Id(id), Level(level) {}
  AnalysisEventType type() const override { return AnalysisEventType::StoreKeeperLevelUp; }
  int Id;
  int Level;
};

/// The dish's id and its research level when the record is built.
struct AnalysisEventCommodityLevelUp final : AnalysisEvent {
  explicit AnalysisEventCommodityLevelUp(const CommodityData& commodity);
  AnalysisEventCommodityLevelUp(int id, int level) : Id(id), Level(level) {}
  AnalysisEventType type() const override { return AnalysisEventType::CommodityLevelUp; }
  int Id;
  int Level;
};

}  // namespace Halvora
