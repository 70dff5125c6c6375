/*
 * Translates usage events into the calls of outside services, one adapter for each service. An
 * adapter's `Init` starts or checks its service, and `Event` picks the concrete record by its
 * `type()`. The statistics adapter sends names with at most a label, while the attribution adapter
 * adds parameters such as level and id. `AnalysisManager` creates these two when it starts; the
 * other two adapters ignore events.
 */
#include "progression/analytics/Analysis.h"

#include "foundation/Constants.h"
#include "platform/engine/host/Log.h"
#include "platform/services/Attribution.h"
#include "platform/services/UsageStatistics.h"

namespace Halvora {

void AnalysisStatistics::Init() {
  Services::UsageStatistics::Current().Start(Constant::Analysis::StatisticsAppKey,
                                             Constant::Analysis::Channel);
  Engine::Log::Info("[AnalysisStatistics]started, channel:{}", Constant::Analysis::Channel);
}

void AnalysisStatistics::Event(const AnalysisEvent& evt) {
  Services::UsageStatistics& statistics = Services::UsageStatistics::Current();
  // Each cast relies on `type()` naming the event's real class, so a new event class needs its own
  // enum value and a case in both adapters that send events.
  switch (evt.type()) {
    case AnalysisEventType::AdShow:
      statistics.Event("play_video", static_cast<const AnalysisEventAd&>(evt).Label);
      break;
    case AnalysisEventType::ButtonClick:
      statistics.Event(static_cast<const AnalysisEventButtonClick&>(evt).ButtonName);
      break;
    case AnalysisEventType::StoreKeeperLevelUp:
      statistics.Event("storekeeper_upgrade");
      break;
    case AnalysisEventType::CommodityLevelUp:
      statistics.Event("commodity_upgrade");
      break;
    case AnalysisEventType::Default:
      break;
  }
}

// Key, mode and app id are set before `Start`, so that the service has its whole configuration
// when it begins.
void AnalysisAttribution::Init() {
  Services::Attribution& attribution = Services::Attribution::Current();
  attribution.SetDeveloperKey(Constant::Analysis::AttributionDevKey);
  attribution.SetDebugMode(true);
  attribution.SetAppId(Constant::Analysis::PackageId);
  attribution.Start(Constant::Analysis::AttributionDevKey);
  Engine::Log::Info("[AnalysisAttribution]started");
}

void AnalysisAttribution::Event(const AnalysisEvent& evt) {
  using Services::Attribution;
  Attribution::Parameters parameters;
  std::string_view name;
  switch (evt.type()) {
    case AnalysisEventType::AdShow:
      name = Attribution::AdView;
      parameters.emplace(Attribution::AdType, static_cast<const AnalysisEventAd&>(evt).Label);
      break;
    case AnalysisEventType::ButtonClick:
      name = Attribution::ContentView;
      parameters.emplace(Attribution::ContentType,
                         static_cast<const AnalysisEventButtonClick&>(evt).ButtonName);
      break;
    case AnalysisEventType::StoreKeeperLevelUp: {
      const auto& keeper = static_cast<const AnalysisEventStoreKeeper&>(evt);
      // Keepers and dishes share this event name, and only the id parameter tells them apart.
      // Keeper 4 at level 12 sends Level "12" with ManagerId "4"; a dish sends CommodityId
      // instead.
      name = Attribution::LevelAchieved;
      parameters.emplace(Attribution::Level, std::to_string(keeper.Level));
      parameters.emplace(Attribution::ManagerId, std::to_string(keeper.Id));
      break;
    }
    case AnalysisEventType::CommodityLevelUp: {
      const auto& commodity = static_cast<const AnalysisEventCommodityLevelUp&>(evt);
      name = Attribution::LevelAchieved;
      parameters.emplace(Attribution::Level, std::to_string(commodity.Level));
      parameters.emplace(Attribution::CommodityId, std::to_string(commodity.Id));
      break;
    }
    case AnalysisEventType::Default:
      break;
  }
  // A `Default` event leaves the name empty and is dropped here, as would be a type without a
  // case.
  if (!name.empty()) Attribution::Current().TrackEvent(name, parameters);
}

void AnalysisGameTracking::Init() {
  Services::GameTracking::Current().Start("", Constant::Analysis::Channel);
}

// The callback holds this adapter's address, so the adapter has to exist until the answer arrives.
// Until then, and after a negative answer, `app` stays as it was.
void AnalysisPlatform::Init() {
  // The answer may come on another thread; it only keeps the application or reports.
  Services::AnalyticsPlatform::Current().CheckDependencies(
      [this](bool available, std::string_view status, const Services::AnalyticsPlatform::App& found) {
        if (available) {
          app = found;
        } else {
          Engine::Log::Error("Could not resolve all the analytics platform's dependencies: {}", status);
        }
      });
}

}  // namespace Halvora
