#pragma once

#include "foundation/time/TimeDownCounter.h"
#include "platform/engine/scene/Signal.h"

namespace Orvel::Time {

/// What a countdown calls when it rings.
using BellDelegate = Engine::Signal<>;

/// Counts the game time that its owner feeds it, rings once at the end of its interval, and stops.
class LogicTimeDownCounter : public TimeDownCounter {
 public:
  /// Starts at once if the interval, in seconds, is positive.
  explicit LogicTimeDownCounter(float interval) : m_TimeInterval(interval), m_Running(interval > 0) {}

  bool Reach() const override { return m_TimeInterval <= m_TimePassed; }
  /// Never negative.
  Engine::TimeSpan LeftTime() const override;
  float TimePassed() const { return m_TimePassed; }
  float TimeInterval() const { return m_TimeInterval; }
  bool Running() const { return m_Running; }
  /// The bell has rung since the counter last started from a stop.
  bool Belled() const { return m_Belled; }

  void SetTimeInterval(float seconds) { m_TimeInterval = seconds; }
  void SetRunning(bool running) { m_Running = running; }

  /// These two set the counter running and keep the time that has passed.
  void SetInterval(float seconds);
  /// A stopped counter that gets more time may ring again.
  void AddInterval(float seconds);
  void Restart() override;

  /// Returns whether the bell rang.
  bool UpdateTime(float elapseSeconds);

  /// Raised after the counter has stopped, so a listener may start it again.
  BellDelegate bellListener;

 private:
  float m_TimeInterval;
  float m_TimePassed = 0;
  bool m_Running;
  bool m_Belled = false;
};

}  // namespace Orvel::Time
