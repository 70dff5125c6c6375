/*
 * Turns a time into its tick count in decimal digits and back.
 */
#include "foundation/time/StoredTime.h"

#include <charconv>
#include <cstdint>

namespace Halvora::StoredTime {

std::optional<Engine::DateTime> Parse(std::string_view text) {
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  // The number must fill the whole text, so "12x" gives nothing, and neither does one too large
  // for 64 bits.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return Engine::DateTime::FromTicks(ticks);
}

std::string Text(Engine::DateTime time) {
  return std::to_string(time.Ticks());
}

}  // namespace Halvora::StoredTime
