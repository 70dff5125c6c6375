#include "foundation/time/LogicTimeDownCounter.h"

#include <algorithm>

namespace Orvel::Time {

Engine::TimeSpan LogicTimeDownCounter::LeftTime() const {
  return Engine::TimeSpan::FromSeconds(std::max(0.0f, m_TimeInterval - m_TimePassed));
}

void LogicTimeDownCounter::SetInterval(float seconds) {
  m_TimeInterval = seconds;
  m_Running = true;
}

void LogicTimeDownCounter::Restart() {
  m_TimePassed = 0;
  m_Running = true;
}

bool LogicTimeDownCounter::UpdateTime(float elapseSeconds) {
  if (!m_Running) return false;
  m_TimePassed += elapseSeconds;
  if (!Reach()) return false;

  m_Running = false;
  bellListener.Emit();
  return true;
}

}  // namespace Orvel::Time
