#pragma once

#include <functional>

#include "foundation/amounts/Money.h"
#include "platform/engine/widgets/Button.h"

/// Keeps a button pressable exactly while the island's money reaches `Money()`. A change of the money shows
/// on the next frame, not inside the change.
class UIButtonCurrencyEnoughState : public Engine::SceneBehaviour {
 public:
  /// The current island game's money, or null between games; the island game sets it.
  static inline std::function<Halvora::Money*()> IslandMoney;

  const Halvora::Money& Money() const { return m_Money; }
  void SetMoney(const Halvora::Money& threshold);

  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override { Recheck(); }
  void OnFrame(float elapsed) override;
  void Recheck();

  Engine::Handle<Engine::Button> button;
  Halvora::Money m_Money;
  bool m_Dirty = false;
  Engine::Connection m_Listening;
};
