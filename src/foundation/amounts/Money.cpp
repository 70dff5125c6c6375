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

/// The shortest digits that identify a positive number. With these 1e24 starts with 1, although the nearest
/// double lies just below it.
class Digits {
 public:
  explicit Digits(double value) {
    char* end = std::to_chars(m_Text.begin(), m_Text.end(), value, std::chars_format::scientific).ptr;
    const std::string_view text(m_Text.data(), end);
    m_Mantissa = text.substr(0, text.find('e'));
    std::from_chars(m_Mantissa.end() + 2, end, m_Exponent);
  }

  int Exponent() const { return m_Exponent; }

  /// The first digits as a number with `whole` places before the point and two after it.
  float Leading(int whole) const {
    int hundredths = m_Mantissa.front() - '0';
    for (std::size_t i = 2; i < whole + 3u; ++i) {
      hundredths = hundredths * 10 + (i < m_Mantissa.size() ? m_Mantissa[i] - '0' : 0);
    }
    return static_cast<float>(hundredths) / 100;
  }

 private:
  std::array<char, 32> m_Text{};
  std::string_view m_Mantissa;
  int m_Exponent = 0;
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
