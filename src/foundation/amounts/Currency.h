#pragma once

#include <string>

#include "platform/engine/scene/Signal.h"

namespace Halvora {

/// The two currencies; the numbers are part of the save.
enum class CurrencyType { Coin = 0, Money = 1 };

/// An amount of either currency.
class ICurrency {
 public:
  virtual ~ICurrency() = default;

  /// Orders amounts from large to small: negative when `other` is the smaller one. Throws
  /// `std::invalid_argument` for an amount of the other currency.
  virtual int CompareTo(const ICurrency& other) const = 0;
  /// The text shown to the player.
  virtual std::string ToFormatString() const = 0;
};

/// An amount that tells its listeners when it changes. Listeners belong to the object, not to the value: a
/// copy has none, and an assignment is a change like any other.
template <class T>
class Currency : public ICurrency {
 public:
  struct CurrencyEventArgs {
    T Value;
  };

  CurrencyType Type() const { return m_Type; }
  T Value() const { return m_Value; }
  void SetValue(T value);

  /// The bare number in its shortest form.
  std::string ToString() const;
  int CompareTo(const ICurrency& other) const override;

  virtual void Add(T amount) = 0;
  void Add(const Currency& other) { Add(other.m_Value); }

  /// Raised inside the write, after the new value is stored, and only if it differs from the old one.
  Engine::Signal<const Currency&, const CurrencyEventArgs&> onValueChanged;

 protected:
  Currency(CurrencyType type, T value) : m_Type(type), m_Value(value) {}
  Currency(const Currency& other) : Currency(other.m_Type, other.m_Value) {}
  Currency& operator=(const Currency& other) {
    SetValue(other.m_Value);
    return *this;
  }

 private:
  CurrencyType m_Type;
  T m_Value;
};

extern template class Currency<double>;
extern template class Currency<int>;

}  // namespace Halvora
