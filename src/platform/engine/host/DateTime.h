#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/host/TimeSpan.h"

namespace Engine {

/// A local date and time in ticks of 100 ns since the start of year 1; it saturates there and at the end of
/// year 9999. The default, tick 0, stands for "never".
class DateTime {
 public:
  static constexpr std::int64_t MaxTicks = 3'652'059 * TimeSpan::TicksPerDay - 1;

  constexpr DateTime() = default;
  /// Months and days count from 1.
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  static constexpr DateTime FromTicks(std::int64_t ticks) {
    DateTime time;
    time.m_Ticks = std::clamp<std::int64_t>(ticks, 0, MaxTicks);
    return time;
  }
  /// The device's time, or that of the `WallClock` that stands in for it, but never earlier than the latest
  /// time it has given or been told of: while the clock reads earlier, the time stands still there.
  static DateTime Now();
  /// Replaces the latest time known so far, as a save that kept it tells it at start-up.
  static void SetLatestSeen(DateTime latest);
  /// Whether the clock reads earlier than the latest time known, so that `Now` stands still.
  static bool Behind();
  /// Reads "2027-01-04T09:00:00"; any other text, or a time that does not exist, gives nothing.
  static std::optional<DateTime> Parse(std::string_view text);

  constexpr std::int64_t Ticks() const { return m_Ticks; }
  int Year() const;
  int Month() const;
  int Day() const;
  constexpr TimeSpan TimeOfDay() const { return TimeSpan::FromTicks(m_Ticks % TimeSpan::TicksPerDay); }
  /// The midnight at which this day began.
  constexpr DateTime Date() const { return *this - TimeOfDay(); }
  /// The form that `Parse` reads.
  std::string ToString() const;

  constexpr auto operator<=>(const DateTime&) const = default;

  constexpr DateTime operator+(TimeSpan span) const {
    return FromTicks((TimeSpan::FromTicks(m_Ticks) + span).Ticks());
  }
  constexpr DateTime operator-(TimeSpan span) const { return *this + -span; }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan::FromTicks(m_Ticks - other.m_Ticks); }
  constexpr DateTime& operator+=(TimeSpan span) { return *this = *this + span; }
  constexpr DateTime& operator-=(TimeSpan span) { return *this = *this - span; }

 private:
  std::int64_t m_Ticks = 0;
};

/// Stands in for the device's clock for as long as it lives, and moves only when told to. It starts with no
/// latest time known, as a device does when the program starts.
class WallClock {
 public:
  explicit WallClock(DateTime now);
  ~WallClock();
  WallClock(const WallClock&) = delete;
  WallClock& operator=(const WallClock&) = delete;

  DateTime Now() const { return m_Now; }
  void Set(DateTime now) { m_Now = now; }
  void Advance(TimeSpan span) { m_Now += span; }

 private:
  DateTime m_Now;
  WallClock* m_Previous;
  DateTime m_PreviousLatest;
};

}  // namespace Engine
