#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace Framework {

/// One value for a placeholder: a number, an enumeration, a bool, a text, or anything with `ToString()`.
class FormatArgument {
 public:
  template <class T>
  explicit FormatArgument(const T& value) {
    if constexpr (std::same_as<T, bool>) {
      m_Value = std::string(value ? "True" : "False");
    } else if constexpr (std::same_as<T, char>) {
      m_Value = std::string(1, value);
    } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
      m_Value = static_cast<std::int64_t>(value);
    } else if constexpr (std::floating_point<T>) {
      m_Value = value;
    } else if constexpr (requires { value.ToString(); }) {
      m_Value = std::string(value.ToString());
    } else {
      m_Value = std::string(value);
    }
  }

  /// Texts ignore the style.
  std::string ToText(std::string_view style) const;

 private:
  std::variant<std::int64_t, float, double, std::string> m_Value;
};

/// `Format` for arguments that are already collected.
std::string FormatList(std::string_view pattern, std::span<const FormatArgument> arguments);

/// Fills the numbered placeholders of a pattern, whatever the locale.
///
///   {0}      the general form: up to 7 digits of a float or 15 of a double, as in 0.15 or 1.5E+20
///   {0:f2}   that many decimals, halves away from zero: 3.50
///   {0:P0}   a fraction as a percentage with that many decimals: 25%
///   {{ }}    a brace
///
/// Patterns come from data, so a placeholder that cannot be filled stays in the text instead of failing.
template <class... Args>
std::string Format(std::string_view pattern, const Args&... arguments) {
  const std::array<FormatArgument, sizeof...(Args)> list{FormatArgument(arguments)...};
  return FormatList(pattern, list);
}

}  // namespace Framework
