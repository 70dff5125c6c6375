#pragma once

#include <functional>
#include <string>

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/tween/Tween.h"

namespace Orvel::Components {

/// Shows an amount of money that rolls to a new value over half a second. It only hands out texts: the
/// owner decides where they go.
class RollingMoney : public Engine::SceneBehaviour {
 public:
  using DelegateShowValue = std::function<void(const std::string&)>;

  void SetShowDelegate(DelegateShowValue callback) { m_DelegateShowValue = std::move(callback); }
  /// Shows the value at once; a roll that runs goes on to its own target.
  void SetValue(const Halvora::Money& money);
  /// Rolls from the value shown now; a new target replaces the running roll.
  void ToValue(const Halvora::Money& money);
  /// Hands the short text of the value to the callback.
  void OutputValue() const;
  const Halvora::Money& Value() const { return m_Money; }
  bool IsRolling() const { return m_Tweener.IsPlaying(); }

 private:
  DelegateShowValue m_DelegateShowValue;
  Halvora::Money m_Money;
  Engine::Tween m_Tweener;
};

}  // namespace Orvel::Components
