#include "platform/services/OtherStatistics.h"

#include "platform/engine/host/Log.h"
#include "platform/services/ServiceSlot.h"

namespace Services {

GameTracking& GameTracking::Current() {
  return ServiceSlot<GameTracking, LocalGameTracking>::Get();
}

void GameTracking::Install(std::unique_ptr<GameTracking> service) {
  ServiceSlot<GameTracking, LocalGameTracking>::Install(std::move(service));
}

void LocalGameTracking::Start(std::string_view appId, std::string_view channel) {
  Engine::Log::Info("[GameTracking]start, app id:'{}' channel:{}", appId, channel);
}

AnalyticsPlatform& AnalyticsPlatform::Current() {
  return ServiceSlot<AnalyticsPlatform, LocalAnalyticsPlatform>::Get();
}

void AnalyticsPlatform::Install(std::unique_ptr<AnalyticsPlatform> service) {
  // The service installed before is destroyed here, and references to it from Current end with it.
  ServiceSlot<AnalyticsPlatform, LocalAnalyticsPlatform>::Install(std::move(service));
}

void LocalAnalyticsPlatform::CheckDependencies(DependencyCheck done) {
  Engine::Log::Info("[AnalyticsPlatform]check dependencies");
  // Runs before CheckDependencies returns, on the caller's thread, so whatever the callback uses
  // must be ready before the call.
  done(true, "Available", App{"local"});
}

}  // namespace Services
