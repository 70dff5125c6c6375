/*
 * Adds up the time fed to `UpdateTime` until it reaches the interval, then stops and rings.
 */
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

// The time that has passed still counts: a counter that stopped at 10.5 of 10 seconds has 4.5 left
// after 5 more are added.
void LogicTimeDownCounter::AddInterval(float seconds) {
  m_TimeInterval += seconds;
  if (!m_Running) m_Belled = false;
  m_Running = true;
}

void LogicTimeDownCounter::Restart() {
  m_TimePassed = 0;
  m_Running = true;
  m_Belled = false;
}

bool LogicTimeDownCounter::UpdateTime(float elapseSeconds) {
  if (!m_Running) return false;
  m_TimePassed += elapseSeconds;
  if (!Reach()) return false;

  // Both flags are set before the bell, or they would overwrite a listener's `Restart`.
  m_Running = false;
  m_Belled = true;
  bellListener.Emit();
  return true;
}

}  // namespace Orvel::Time
