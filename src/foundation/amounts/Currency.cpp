/*
 * Stores amounts, signals their changes and compares them, compiled here for double and int alone.
 */
#include "foundation/amounts/Currency.h"

#include <fmt/core.h>

#include <cmath>
#include <stdexcept>

namespace Halvora {

template <class T>
void Currency<T>::SetValue(T value) {
  // NaN differs even from itself, so without the second test writing NaN over NaN would raise the
  // signal each time.
  if (value == m_Value || (std::isnan(value) && std::isnan(m_Value))) return;
  m_Value = value;
  onValueChanged.Emit(*this, CurrencyEventArgs{value});
}

template <class T>
std::string Currency<T>::ToString() const {
  return fmt::format("{}", m_Value);
}

template <class T>
int Currency<T>::CompareTo(const ICurrency& other) const {
  const auto* amount = dynamic_cast<const Currency*>(&other);
  if (!amount) throw std::invalid_argument("Amounts of different currencies cannot be compared.");
  // With 5 here and 3 in other this gives 0 - 1 = -1.
  return (amount->m_Value > m_Value) - (amount->m_Value < m_Value);
}

template class Currency<double>;
template class Currency<int>;

}  // namespace Halvora
