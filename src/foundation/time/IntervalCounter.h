#pragma once

#include <algorithm>
#include <utility>

#include "foundation/time/TimeDownCounter.h"
#include "platform/engine/host/DateTime.h"

namespace Halvora {

/// Falls due an interval after its last action by the wall clock, so it goes on while the game is closed.
class IntervalCounter : public Orvel::Time::TimeDownCounter {
 public:
  static constexpr auto DefaultTimeInterval = Engine::TimeSpan::FromHours(4);

  explicit IntervalCounter(Engine::TimeSpan interval = DefaultTimeInterval, Engine::DateTime lastTime = {})
      : m_TimeInterval(interval), m_LastActionTime(lastTime) {}

  /// The time until it is due; negative after that.
  Engine::TimeSpan NextTime() const { return m_LastActionTime + m_TimeInterval - Engine::DateTime::Now(); }
  Engine::TimeSpan LeftTime() const override { return NextTime(); }
  bool Reach() const override { return NextTime() <= Engine::TimeSpan{}; }
  bool ReachTime() const { return Reach(); }
  Engine::DateTime LastActionTime() const { return m_LastActionTime; }

  void SetInterval(Engine::TimeSpan interval) { m_TimeInterval = interval; }
  void Restart() override { m_LastActionTime = Engine::DateTime::Now(); }

 private:
  Engine::TimeSpan m_TimeInterval;
  Engine::DateTime m_LastActionTime;
};

/// An interval counter with the reward that falls due.
template <class T>
class RewardIntervalCounter : public IntervalCounter {
 public:
  RewardIntervalCounter(Engine::TimeSpan interval, T reward, Engine::DateTime lastTime)
      : IntervalCounter(interval, lastTime), m_Reward(std::move(reward)) {}

  const T& Reward() const { return m_Reward; }

 private:
  T m_Reward;
};

}  // namespace Halvora
