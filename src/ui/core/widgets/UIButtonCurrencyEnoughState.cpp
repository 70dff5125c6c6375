/*
 * Compares the island's money with a threshold and sets the button's interactable state. Changes
 * of either only set `m_Dirty`, and `OnFrame` then does a single recheck however many changes came
 * in between.
 */
#include "ui/core/widgets/UIButtonCurrencyEnoughState.h"

#include "platform/engine/scene/SceneObject.h"

namespace {

Halvora::Money* CurrentMoney() {
  return UIButtonCurrencyEnoughState::IslandMoney ? UIButtonCurrencyEnoughState::IslandMoney() : nullptr;
}

}  // namespace

void UIButtonCurrencyEnoughState::Declare(Engine::Fields& fields) {
  fields.Field("button", button);
}

void UIButtonCurrencyEnoughState::OnCreate() {
  if (!button) button = Object().Get<Engine::Button>();
}

void UIButtonCurrencyEnoughState::SetMoney(const Halvora::Money& threshold) {
  m_Money.SetValue(threshold.Value());
  m_Dirty = true;
}

void UIButtonCurrencyEnoughState::OnEnable() {
  if (Halvora::Money* money = CurrentMoney()) {
    m_Listening = money->onValueChanged.Connect([this](const auto&, const auto&) { m_Dirty = true; });
  }
}

void UIButtonCurrencyEnoughState::OnDisable() {
  m_Listening.Disconnect();
}

void UIButtonCurrencyEnoughState::OnFrame(float) {
  if (m_Dirty) Recheck();
}

void UIButtonCurrencyEnoughState::Recheck() {
  // Returns before the flag is cleared, so a pending check waits until there is a button. Without
  // any money object the button is disabled.
  if (!button) return;
  m_Dirty = false;
  const Halvora::Money* money = CurrentMoney();
  button->SetInteractable(money && *money >= m_Money);
}
