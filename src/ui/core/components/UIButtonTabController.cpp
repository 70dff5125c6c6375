/*
 * Clicks, the template's initial tab and calls by index all go through
 * `SelectButton(Engine::Button&)`, which keeps the buttons' states, the stored selection and the
 * signal in step.
 */
#include "ui/core/components/UIButtonTabController.h"

#include <algorithm>

namespace Orvel::Components::UI {

void UIButtonTabController::Declare(Engine::Fields& fields) {
  fields.Field("buttons", Buttons);
}

void UIButtonTabController::OnCreate() {
  for (const auto& button : Buttons) {
    if (!button) continue;
    m_Clicks.push_back(button->Clicked.Connect([this, tab = button] {
      // `Buttons` is public and can change after the clicks were connected, so a tab that has left
      // the list is ignored.
      const auto listed = [&](const auto& each) { return each.Get() == tab.Get(); };
      if (tab && std::any_of(Buttons.begin(), Buttons.end(), listed)) SelectButton(*tab);
    }));
  }
}

void UIButtonTabController::OnStart() {
  for (const auto& button : Buttons) {
    if (button && !button->Interactable()) return SelectButton(*button);
  }
}

void UIButtonTabController::SelectButton(Engine::Button& button) {
  if (m_Selected.Get() == &button) return;
  for (const auto& each : Buttons) {
    if (each) each->SetInteractable(each.Get() != &button);
  }
  // Stored before the signal, so that listeners calling `Selected()` get the new tab.
  m_Selected = button;
  OnNav.Emit(button);
}

bool UIButtonTabController::SelectButton(int index) {
  if (index < 0 || index >= static_cast<int>(Buttons.size()) || !Buttons[index]) return false;
  SelectButton(*Buttons[index]);
  return true;
}

}  // namespace Orvel::Components::UI
