#include "platform/services/UsageStatistics.h"

#include "platform/engine/host/Log.h"

namespace Services::UsageStatistics {

void SetUserLevel(int level) {
  Engine::Log::Info("[UsageStatistics]user level:{}", level);
}

}  // namespace Services::UsageStatistics
