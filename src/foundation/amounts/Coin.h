#pragma once

#include <compare>
#include <string>

#include "foundation/amounts/Currency.h"

namespace Halvora {

/// Gold bars, the premium currency. Arithmetic stops at the limits of `int`.
class Coin final : public Currency<int> {
 public:
  static const Coin Zero;

  explicit Coin(int value = 0) : Currency(CurrencyType::Coin, value) {}

  using Currency::Add;
  void Add(int amount) override;
  /// Returns what is left, which may be negative.
  int Minus(int amount);
  /// Returns the product.
  int Multiple(int factor);
  bool IsEnough(int price) const { return Value() >= price; }

  std::string ToFormatString() const override { return ToString(); }

  friend Coin operator+(Coin a, const Coin& b) {
    a.Add(b);
    return a;
  }
  friend Coin operator-(Coin a, int amount) {
    a.Minus(amount);
    return a;
  }
  friend bool operator==(const Coin& a, const Coin& b) { return a.Value() == b.Value(); }
  friend std::strong_ordering operator<=>(const Coin& a, const Coin& b) { return a.Value() <=> b.Value(); }
};

}  // namespace Halvora
