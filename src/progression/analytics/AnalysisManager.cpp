#include "progression/analytics/AnalysisManager.h"

#include <typeinfo>

#include "platform/engine/host/Log.h"

namespace Halvora {

void AnalysisManager::OnStart() {
  Add(std::make_unique<AnalysisStatistics>());
  Add(std::make_unique<AnalysisAttribution>());
  Init();
}

void AnalysisManager::Init() {
  if (m_Inited) return;
  for (const auto& adapter : Analysis) {
    try {
      adapter->Init();
    } catch (const std::exception& error) {
      // No trace of the stack survives a C++ exception; its type says where it came from.
      Engine::Log::Error("[AnalysisManager]Init error: ${}\n{}", error.what(), typeid(error).name());
    }
  }
  m_Inited = true;
}

void AnalysisManager::Event(const AnalysisEvent& evt) {
  for (const auto& adapter : Analysis) adapter->Event(evt);
}

}  // namespace Halvora
