/*
 * Writes a time span as text, either with all three parts in two digits or with only the parts
 * above zero.
 */
#include "foundation/time/TimeSpanExtension.h"

#include <fmt/core.h>

#include <algorithm>

namespace Halvora::TimeSpanExtension {

std::string TimeFormat(Engine::TimeSpan span, bool unit) {
  // A span that has run below zero is shown as zero.
  span = std::max(span, Engine::TimeSpan{});
  return unit ? fmt::format("{:02}h:{:02}m:{:02}s", span.Hours(), span.Minutes(), span.Seconds())
              : fmt::format("{:02}:{:02}:{:02}", span.Hours(), span.Minutes(), span.Seconds());
}

// Days are counted into the hours: 1 day, 2 hours and 5 seconds give "26h5s". A zero span gives an
// empty text.
std::string TimeFormatGuaJi(Engine::TimeSpan span) {
  const auto part = [](int count, char unit) { return count > 0 ? fmt::format("{}{}", count, unit) : ""; };
  return part(span.Days() * 24 + span.Hours(), 'h') + part(span.Minutes(), 'm') + part(span.Seconds(), 's');
}

}  // namespace Halvora::TimeSpanExtension
