/*
 * Polls timers held through weak references, so registering one does not prolong its life and
 * destroyed ones are dropped at the next poll.
 */
#include "simulation/schedule/ScheduleManager.h"

#include <algorithm>

namespace Halvora::Game {

void ScheduleManager::Register(const std::shared_ptr<ISchedule>& schedule) {
  if (std::ranges::none_of(m_Schedules, [&](const auto& known) { return known.lock() == schedule; })) {
    m_Schedules.push_back(schedule);
  }
}

void ScheduleManager::UnRegister(const ISchedule& schedule) {
  std::erase_if(m_Schedules, [&](const auto& known) { return known.lock().get() == &schedule; });
}

void ScheduleManager::CheckAll() {
  std::erase_if(m_Schedules, [](const auto& known) { return known.expired(); });
  for (const auto& known : m_Schedules) {
    // The locked pointer keeps the timer alive until its own check has returned.
    if (const auto schedule = known.lock(); schedule && schedule->IsEnabled()) schedule->CheckSchedule();
  }
}

}  // namespace Halvora::Game
