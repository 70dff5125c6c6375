#pragma once

#include <memory>
#include <vector>

#include "simulation/schedule/ISchedule.h"

namespace Halvora::Game {

/// Polls the island's wall-clock timers. It does not own them: one that is destroyed leaves by itself.
class ScheduleManager {
 public:
  /// Does nothing for a schedule that is already registered.
  void Register(const std::shared_ptr<ISchedule>& schedule);
  void UnRegister(const ISchedule& schedule);

  /// Checks the enabled schedules in the order of their registration. A check must not register or
  /// unregister.
  void CheckAll();

 private:
  std::vector<std::weak_ptr<ISchedule>> m_Schedules;
};

}  // namespace Halvora::Game
