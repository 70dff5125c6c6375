#pragma once

#include <chrono>

namespace Engine {

/// Works out when each frame is due, so that there are sixty a second whatever the display's rate.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  explicit FramePacer(Clock::time_point now) : m_LastFrame(now - Period), m_Due(now) {}

  Clock::time_point NextFrameDue() const { return m_Due; }

  /// Returns the seconds since the frame before.
  float BeginFrame(Clock::time_point now) {
    const std::chrono::duration<float> elapsed = now - m_LastFrame;
    m_LastFrame = now;
    // A little lateness is made up for, which keeps the average; a stall is not, or a burst would follow it.
    m_Due = (now - m_Due > Period ? now : m_Due) + Period;
    return elapsed.count();
  }

 private:
  static constexpr Clock::duration Period = Clock::duration(std::chrono::seconds(1)) / 60;

  Clock::time_point m_LastFrame;
  Clock::time_point m_Due;
};

}  // namespace Engine
