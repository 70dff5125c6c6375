#pragma once

#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "foundation/util/Text.h"

namespace Halvora::Util {

/// Reads a finite decimal number that fills the text but for blanks around it, whatever the locale.
template <class T>
std::optional<T> TryParseNumber(std::string_view text) {
  text = Trim(text, ' ');
  if (text.starts_with('+')) text.remove_prefix(1);

  T value{};
  const char* last = text.data() + text.size();
  const auto [end, error] = std::from_chars(text.data(), last, value);
  if (error != std::errc{} || end != last || !std::isfinite(value)) return std::nullopt;
  return value;
}

/// As `TryParseNumber`, but throws `std::invalid_argument` for anything else.
template <class T>
T ParseNumber(std::string_view text) {
  if (const auto value = TryParseNumber<T>(text)) return *value;
  throw std::invalid_argument(std::string("'").append(text).append("' is not a number of the right kind"));
}

}  // namespace Halvora::Util
