#include "foundation/amounts/Money.h"

#include <fmt/core.h>

#include <array>
#include <charconv>
#include <cmath>

#include "foundation/util/Numbers.h"

namespace Halvora {
namespace {

constexpr std::array<std::string_view, 5> NamedUnits = {"", "K", "M", "B", "T"};
constexpr int Letters = 26;
constexpr int UnitCount = NamedUnits.size() + 3 * Letters;

/// The suffix of 1000 to the given power: the named ones, then "aa" to "cz".
std::string Unit(int power) {
  const int pair = power - static_cast<int>(NamedUnits.size());
  if (pair < 0) return std::string(NamedUnits[power]);
  return {static_cast<char>('a' + pair / Letters), static_cast<char>('a' + pair % Letters)};
}

/// The digits of a positive whole number, written out in full.
class Digits {
 public:
  explicit Digits(double whole) {
    m_Length =
        std::to_chars(m_Text.begin(), m_Text.end(), whole, std::chars_format::fixed, 0).ptr - m_Text.begin();
  }

  int Exponent() const { return static_cast<int>(m_Length) - 1; }

  /// The first digits as a number with `whole` places before the point and two after it, the rest cut off.
  float Leading(int whole) const {
    int hundredths = 0;
    for (std::size_t i = 0; i < whole + 2u; ++i)
      hundredths = hundredths * 10 + (i < m_Length ? m_Text[i] - '0' : 0);
    return static_cast<float>(hundredths) / 100;
  }

 private:
  // The largest double has 309 digits.
  std::array<char, 320> m_Text{};
  std::size_t m_Length = 0;
};

double NearestTenth(double value) {
  const bool hasFraction = value != std::trunc(value);
  // Adding zero turns a negative zero into a plain one.
  return (hasFraction ? std::nearbyint(value * 10) / 10 : value) + 0.0;
}

}  // namespace

const Money Money::Zero;

Money::Money(std::string_view text) : Money(Util::ParseNumber<double>(text)) {}

std::string Money::FormatString(double value) {
  if (std::isnan(value)) return "?";
  if (std::isinf(value)) return value > 0 ? "MAX" : "-MAX";
  if (value < 1000) return fmt::format("{}", NearestTenth(value));

  const Digits digits(std::round(value));
  const int power = digits.Exponent() / 3;
  if (power >= UnitCount) return fmt::format("{}e{}", digits.Leading(1), digits.Exponent());
  return fmt::format("{}{}", digits.Leading(digits.Exponent() % 3 + 1), Unit(power));
}

}  // namespace Halvora
