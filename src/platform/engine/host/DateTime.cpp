/*
 * Converts between calendar dates and tick counts, and supplies a current time that does not run
 * backwards. `Now` and `Behind` both take the clock through `Reading`, but only `Now` raises
 * `latestSeen`. A `WallClock` swaps out both the clock and that latest time while it lives, then
 * puts back what it found.
 */
#include "platform/engine/host/DateTime.h"

#include <fmt/core.h>

#include <charconv>
#include <chrono>
#include <ctime>
#include <utility>

namespace Engine {
namespace {

namespace chrono = std::chrono;
using TickCount = chrono::duration<std::int64_t, std::ratio<1, TimeSpan::TicksPerSecond>>;

constexpr chrono::sys_days FirstDay = chrono::year(1) / 1 / 1;

WallClock* standInClock = nullptr;
DateTime latestSeen;

chrono::year_month_day CalendarDay(DateTime time) {
  return FirstDay + chrono::days(time.Ticks() / TimeSpan::TicksPerDay);
}

DateTime DeviceTime() {
  const auto now = chrono::system_clock::now();
  // `localtime_r` works in whole seconds, so the fraction is split off here and added back at the
  // end. Rounding down keeps that fraction from being negative.
  const auto wholeSeconds = chrono::floor<chrono::seconds>(now);
  const std::time_t seconds = chrono::system_clock::to_time_t(wholeSeconds);
  std::tm local{};
  localtime_r(&seconds, &local);
  const DateTime time(local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min,
                      local.tm_sec);
  return time + TimeSpan::FromTicks(chrono::floor<TickCount>(now - wholeSeconds).count());
}

/// What the device's clock, or the stand-in, reads.
DateTime Reading() {
  return standInClock ? standInClock->Now() : DeviceTime();
}

}  // namespace

// A day past the end of its month is not refused but runs on: 30 February 2027 becomes 2 March.
// `Parse` relies on this to notice such dates.
DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  const chrono::sys_days date = chrono::year(year) / month / day;
  *this = DateTime() +
          (TimeSpan::FromDays(static_cast<double>((date - FirstDay).count())) + TimeSpan::FromHours(hour) +
           TimeSpan::FromMinutes(minute) + TimeSpan::FromSeconds(second));
}

DateTime DateTime::Now() {
  // If 10:00 has been given and the clock is then set back to 09:00, this returns 10:00 until the
  // clock has passed it.
  latestSeen = std::max(latestSeen, Reading());
  return latestSeen;
}

void DateTime::SetLatestSeen(DateTime latest) {
  latestSeen = latest;
}

bool DateTime::Behind() {
  return Reading() < latestSeen;
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  // The exact length keeps the fixed offsets below inside the text.
  if (text.size() != std::string_view("2027-01-04T09:00:00").size()) return std::nullopt;
  const auto number = [text](std::size_t start, std::size_t digits) {
    // Stays 0 when no digits can be read.
    int value = 0;
    std::from_chars(text.data() + start, text.data() + start + digits, value);
    return value;
  };
  const DateTime time(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
  // Whatever was malformed or out of range does not survive the way back.
  return time.ToString() == text ? std::optional(time) : std::nullopt;
}

int DateTime::Year() const {
  return static_cast<int>(CalendarDay(*this).year());
}
int DateTime::Month() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).month()));
}
int DateTime::Day() const {
  return static_cast<int>(static_cast<unsigned>(CalendarDay(*this).day()));
}

std::string DateTime::ToString() const {
  const TimeSpan time = TimeOfDay();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}", Year(), Month(), Day(), time.Hours(),
                     time.Minutes(), time.Seconds());
}

// Clocks can be nested, but must end in the reverse order of their creation, as each restores the
// state it replaced.
WallClock::WallClock(DateTime now)
    : m_Now(now),
      m_Previous(std::exchange(standInClock, this)),
      m_PreviousLatest(std::exchange(latestSeen, {})) {}

WallClock::~WallClock() {
  standInClock = m_Previous;
  latestSeen = m_PreviousLatest;
}

}  // namespace Engine
