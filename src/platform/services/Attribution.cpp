/*
 * Gives access to the attribution service through a slot, and implements the local one, whose
 * calls do nothing but write a line to the log.
 */
#include "platform/services/Attribution.h"

#include <fmt/format.h>

#include "platform/engine/host/Log.h"
#include "platform/services/ServiceSlot.h"

namespace Services {

Attribution& Attribution::Current() {
  // Install must name the same slot type as this, or the two would not share a service.
  return ServiceSlot<Attribution, LocalAttribution>::Get();
}

void Attribution::Install(std::unique_ptr<Attribution> service) {
  ServiceSlot<Attribution, LocalAttribution>::Install(std::move(service));
}

void LocalAttribution::SetDebugMode(bool on) {
  Engine::Log::Info("[Attribution]debug mode:{}", on);
}

void LocalAttribution::SetAppId(std::string_view appId) {
  Engine::Log::Info("[Attribution]app id:{}", appId);
}

// The argument is unnamed because the log line leaves it out.
void LocalAttribution::Start(std::string_view) {
  Engine::Log::Info("[Attribution]start");
}

void LocalAttribution::TrackEvent(std::string_view name, const Parameters& parameters) {
  std::string text;
  // Each pair brings its own leading space, so an event without parameters logs just its name.
  for (const auto& [key, value] : parameters) text += fmt::format(" {}={}", key, value);
  Engine::Log::Info("[Attribution]event:{}{}", name, text);
}

}  // namespace Services
