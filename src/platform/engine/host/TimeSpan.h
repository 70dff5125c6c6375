/*
 * Keeps a duration as one signed 64-bit count of ticks, so comparing and adding are integer
 * operations. Doubles come in through one scaling helper that deals with NaN and overflow, and go
 * out through the totals. Sums that would pass either end of the range stop at that end instead of
 * overflowing, which would be undefined behaviour for signed integers.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <limits>

namespace Engine {

/// A signed length of time in ticks of 100 ns, whose arithmetic saturates.
class TimeSpan {
 public:
  static constexpr std::int64_t TicksPerSecond = 10'000'000;
  static constexpr std::int64_t TicksPerMinute = 60 * TicksPerSecond;
  static constexpr std::int64_t TicksPerHour = 60 * TicksPerMinute;
  static constexpr std::int64_t TicksPerDay = 24 * TicksPerHour;

  constexpr TimeSpan() = default;

  static constexpr TimeSpan FromTicks(std::int64_t ticks) { return TimeSpan(ticks); }
  /// These drop any fraction of a tick, and give zero for NaN.
  static constexpr TimeSpan FromSeconds(double seconds) { return Scaled(seconds, TicksPerSecond); }
  static constexpr TimeSpan FromMinutes(double minutes) { return Scaled(minutes, TicksPerMinute); }
  static constexpr TimeSpan FromHours(double hours) { return Scaled(hours, TicksPerHour); }
  static constexpr TimeSpan FromDays(double days) { return Scaled(days, TicksPerDay); }

  constexpr std::int64_t Ticks() const { return m_Ticks; }

  /// The span as a clock would show it; each part has the sign of the whole.
  constexpr int Days() const { return static_cast<int>(m_Ticks / TicksPerDay); }
  // Division truncates towards zero and the remainder takes the sign of the dividend, so minus 90
  // minutes gives -1 hours here and -30 from Minutes.
  constexpr int Hours() const { return static_cast<int>(m_Ticks / TicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(m_Ticks / TicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(m_Ticks / TicksPerSecond % 60); }

  constexpr double TotalDays() const { return static_cast<double>(m_Ticks) / TicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(m_Ticks) / TicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(m_Ticks) / TicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(m_Ticks) / TicksPerSecond; }

  // Compares the tick counts, and being defaulted it also supplies equality.
  constexpr auto operator<=>(const TimeSpan&) const = default;

  // The lowest 64-bit value has no positive counterpart, so negating it would overflow; it becomes
  // the longest span.
  constexpr TimeSpan operator-() const { return TimeSpan(m_Ticks == Shortest ? Longest : -m_Ticks); }
  constexpr TimeSpan operator+(TimeSpan other) const {
    // The limit is moved to the other side of the comparison so that the test itself cannot
    // overflow: Longest minus a positive number always fits, as does Shortest minus a negative one
    // below.
    if (other.m_Ticks > 0 && m_Ticks > Longest - other.m_Ticks) return TimeSpan(Longest);
    if (other.m_Ticks < 0 && m_Ticks < Shortest - other.m_Ticks) return TimeSpan(Shortest);
    return TimeSpan(m_Ticks + other.m_Ticks);
  }
  constexpr TimeSpan operator-(TimeSpan other) const { return *this + -other; }
  constexpr TimeSpan& operator+=(TimeSpan other) { return *this = *this + other; }
  constexpr TimeSpan& operator-=(TimeSpan other) { return *this = *this - other; }

 private:
  static constexpr std::int64_t Longest = std::numeric_limits<std::int64_t>::max();
  static constexpr std::int64_t Shortest = std::numeric_limits<std::int64_t>::min();

  constexpr explicit TimeSpan(std::int64_t ticks) : m_Ticks(ticks) {}

  static constexpr TimeSpan Scaled(double units, std::int64_t ticksPerUnit) {
    const double ticks = units * static_cast<double>(ticksPerUnit);
    // Only NaN differs from itself. It would fail both range tests below and reach the cast, which
    // is undefined for it.
    if (ticks != ticks) return {};
    // Longest is 2^63 - 1, which as a double rounds up to 2^63. That value no longer fits, so
    // equality has to saturate too.
    if (ticks >= static_cast<double>(Longest)) return TimeSpan(Longest);
    if (ticks <= static_cast<double>(Shortest)) return TimeSpan(Shortest);
    // The cast truncates towards zero: 1.5 ticks become 1, and -1.5 become -1.
    return TimeSpan(static_cast<std::int64_t>(ticks));
  }

  std::int64_t m_Ticks = 0;
};

}  // namespace Engine
