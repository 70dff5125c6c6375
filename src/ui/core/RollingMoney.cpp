#include "ui/core/RollingMoney.h"

#include <optional>

namespace Orvel::Components {

void RollingMoney::SetValue(const Halvora::Money& money) {
  m_Money.SetValue(money.Value());
  OutputValue();
}

void RollingMoney::ToValue(const Halvora::Money& money) {
  m_Tweener.Kill();
  const double end = money.Value();
  // Amounts run far past the range of a float, so the roll blends doubles.
  m_Tweener = Engine::Animate(*this, 0.5f, [this, end, start = std::optional<double>()](float share) mutable {
    if (!start) start = m_Money.Value();
    m_Money.SetValue(share == 1 ? end : *start + (end - *start) * share);
    OutputValue();
  });
}

void RollingMoney::OutputValue() const {
  if (m_DelegateShowValue) m_DelegateShowValue(m_Money.ToFormatString());
}

}  // namespace Orvel::Components
