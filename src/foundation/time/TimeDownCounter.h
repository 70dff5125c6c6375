#pragma once

#include "platform/engine/host/TimeSpan.h"

namespace Orvel::Time {

/// Counts down to a moment, on whichever clock.
class TimeDownCounter {
 public:
  virtual ~TimeDownCounter() = default;

  virtual bool Reach() const = 0;
  virtual Engine::TimeSpan LeftTime() const = 0;
  virtual void Restart() = 0;
};

}  // namespace Orvel::Time
