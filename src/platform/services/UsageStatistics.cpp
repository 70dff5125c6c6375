#include "platform/services/UsageStatistics.h"

#include "platform/engine/host/Log.h"
#include "platform/services/ServiceSlot.h"

namespace Services {

UsageStatistics& UsageStatistics::Current() {
  return ServiceSlot<UsageStatistics, LocalUsageStatistics>::Get();
}

void UsageStatistics::Install(std::unique_ptr<UsageStatistics> service) {
  ServiceSlot<UsageStatistics, LocalUsageStatistics>::Install(std::move(service));
}

// The key's parameter stays unnamed, so the body cannot log it by accident.
void LocalUsageStatistics::Start(std::string_view, std::string_view channel) {
  Engine::Log::Info("[UsageStatistics]start, channel:{}", channel);
}

void LocalUsageStatistics::SetUserLevel(int level) {
  Engine::Log::Info("[UsageStatistics]user level:{}", level);
}

void LocalUsageStatistics::Event(std::string_view name, std::string_view label) {
  // Without this branch an event with no label would be logged with a dangling "label:" at its
  // end.
  if (label.empty()) {
    Engine::Log::Info("[UsageStatistics]event:{}", name);
  } else {
    Engine::Log::Info("[UsageStatistics]event:{} label:{}", name, label);
  }
}

void LocalUsageStatistics::StartLevel(std::string_view name) {
  Engine::Log::Info("[UsageStatistics]start level:{}", name);
}

void LocalUsageStatistics::FinishLevel(std::string_view name) {
  Engine::Log::Info("[UsageStatistics]finish level:{}", name);
}

}  // namespace Services
