#pragma once

namespace Halvora::Game {

/// A timer that runs on the wall clock and has to be polled.
class ISchedule {
 public:
  virtual ~ISchedule() = default;

  /// Whether the timer wants to be checked now.
  virtual bool IsEnabled() const = 0;
  /// Acts if the timer is due.
  virtual void CheckSchedule() = 0;
};

}  // namespace Halvora::Game
