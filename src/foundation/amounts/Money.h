#pragma once

#include <compare>
#include <string>
#include <string_view>

#include "foundation/amounts/Currency.h"

namespace Halvora {

/// The island's main currency. Named operations change the amount in place; operators make a new one.
class Money final : public Currency<double> {
 public:
  static const Money Zero;

  Money() : Money(0.0) {}
  explicit Money(double value) : Currency(CurrencyType::Money, value) {}
  /// Throws `std::invalid_argument` unless the text is a decimal number.
  explicit Money(std::string_view text);

  using Currency::Add;
  void Add(double amount) override { SetValue(Value() + amount); }
  void Minus(const Money& amount) { SetValue(Value() - amount.Value()); }
  void Multiply(double factor) { SetValue(Value() * factor); }
  void Division(double divisor) { SetValue(Value() / divisor); }

  std::string ToFormatString() const override { return FormatString(Value()); }
  /// "12.2", "12.34K", "25aa": one unit for each power of 1000, with further digits cut off, not rounded.
  /// Past the last unit the text reads "1.23e250".
  static std::string FormatString(double value);

  static Money Min(const Money& a, const Money& b) { return b < a ? b : a; }

  friend Money operator+(const Money& a, const Money& b) { return Money(a.Value() + b.Value()); }
  friend Money operator-(const Money& a, const Money& b) { return Money(a.Value() - b.Value()); }
  friend Money operator-(const Money& a) { return Money(-a.Value()); }
  friend Money operator*(const Money& a, double factor) { return Money(a.Value() * factor); }
  friend Money operator/(const Money& a, double divisor) { return Money(a.Value() / divisor); }
  friend float operator/(const Money& a, const Money& b) { return static_cast<float>(a.Value() / b.Value()); }

  friend bool operator==(const Money& a, const Money& b) { return a.Value() == b.Value(); }
  friend std::partial_ordering operator<=>(const Money& a, const Money& b) { return a.Value() <=> b.Value(); }
  friend std::partial_ordering operator<=>(const Money& a, double b) { return a.Value() <=> b; }
};

}  // namespace Halvora
