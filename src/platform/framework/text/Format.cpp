/*
 * Replaces numbered placeholders in a pattern with the text of their arguments. FormatList scans
 * from the left and hands what stands between braces to Fill, which picks the argument and passes
 * on the style after the colon. Numbers end in NumberText, which chooses between fixed decimals, a
 * percentage and the general form.
 */
#include "platform/framework/text/Format.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>

namespace Framework {
namespace {

constexpr int FloatDigits = 7;
constexpr int DoubleDigits = 15;
constexpr std::size_t DefaultDecimals = 2;
constexpr std::size_t MaxDecimals = 99;

// The whole text must be a number: an empty one, "2x" or one too large gives nothing.
std::optional<std::size_t> ParseCount(std::string_view text) {
  std::size_t count = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return count;
}

void AddOne(std::string& digits) {
  auto digit = digits.rbegin();
  while (digit != digits.rend() && *digit == '9') *digit++ = '0';
  if (digit == digits.rend()) {
    digits.insert(0, 1, '1');
  } else {
    ++*digit;
  }
}

/// Writes value × 10^shift. It rounds the significant decimal digits, not the binary value, so that
/// 1.005 gives 1.01 as a reader expects.
std::string FixedText(double value, int significantDigits, int shift, std::size_t decimals) {
  const std::string scientific = fmt::format("{:.{}e}", std::abs(value), significantDigits - 1);
  const std::size_t exponentAt = scientific.find('e');
  // Counts the digits that survive rounding. 1.005 with two decimals has exponent 0, so 0 + 1 + 0
  // + 2 = 3 are kept: 1005 becomes 101, then 1.01.
  const int kept = std::stoi(scientific.substr(exponentAt + 1)) + 1 + shift + static_cast<int>(decimals);

  std::string digits;
  // With kept at 0 the first digit only decides the rounding, so 0.005 becomes 0.01. Below 0 the
  // value is under half of the last place and gives zero.
  if (kept >= 0 && value != 0) {
    digits = scientific.front() + scientific.substr(2, exponentAt - 2);
    digits.resize(static_cast<std::size_t>(kept) + 1, '0');
    const bool roundsUp = digits.back() >= '5';
    digits.pop_back();
    if (roundsUp) AddOne(digits);
  }

  // No digits are left when the value rounds to zero, so -0.001 gives 0.00 without a sign.
  const bool negative = value < 0 && !digits.empty();
  if (digits.size() <= decimals) digits.insert(0, decimals + 1 - digits.size(), '0');
  if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
  return negative ? '-' + digits : digits;
}

std::string NumberText(double value, int significantDigits, std::string_view style) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (!style.empty()) {
    const std::size_t decimals = std::min(ParseCount(style.substr(1)).value_or(DefaultDecimals), MaxDecimals);
    if (style[0] == 'f' || style[0] == 'F') return FixedText(value, significantDigits, 0, decimals);
    // The shift of 2 multiplies by 100 in decimal digits, so 0.25 with no decimals becomes 25%.
    if (style[0] == 'p' || style[0] == 'P') return FixedText(value, significantDigits, 2, decimals) + '%';
  }
  // Unknown styles also land here. Zero is handled apart, since negative zero would print as -0.
  return value == 0 ? "0" : fmt::format("{:.{}G}", value, significantDigits);
}

/// The text for what stands between a placeholder's braces.
std::optional<std::string> Fill(std::string_view placeholder, std::span<const FormatArgument> arguments) {
  const std::size_t colon = placeholder.find(':');
  const auto index = ParseCount(placeholder.substr(0, colon));
  if (!index || *index >= arguments.size()) return std::nullopt;
  return arguments[*index].ToText(colon == std::string_view::npos ? "" : placeholder.substr(colon + 1));
}

}  // namespace

std::string FormatArgument::ToText(std::string_view style) const {
  if (const auto* text = std::get_if<std::string>(&m_Value)) return *text;
  // A float is limited to 7 digits because 0.1f, widened to double, would show as
  // 0.100000001490116.
  if (const auto* single = std::get_if<float>(&m_Value)) return NumberText(*single, FloatDigits, style);
  if (const auto* number = std::get_if<double>(&m_Value)) return NumberText(*number, DoubleDigits, style);
  const std::int64_t integer = std::get<std::int64_t>(m_Value);
  // Going through double would round integers of more than 15 digits.
  if (style.empty()) return std::to_string(integer);
  return NumberText(static_cast<double>(integer), DoubleDigits, style);
}

std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments) {
  std::string text;
  while (!pattern.empty()) {
    const std::size_t close = pattern[0] == '{' ? pattern.find('}') : std::string_view::npos;
    if (pattern.starts_with("{{") || pattern.starts_with("}}")) {
      text += pattern[0];
      pattern.remove_prefix(2);
    } else if (const auto filled = close == std::string_view::npos
                                       ? std::nullopt
                                       : Fill(pattern.substr(1, close - 1), arguments)) {
      text += *filled;
      pattern.remove_prefix(close + 1);
    } else {
      // Only one character is copied, so scanning resumes inside the failed placeholder: in
      // "{x{0}" the {0} is still filled.
      text += pattern[0];
      pattern.remove_prefix(1);
    }
  }
  return text;
}

}  // namespace Framework
