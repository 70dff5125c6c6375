#pragma once

#include <vector>

#include "platform/engine/scene/Signal.h"
#include "platform/engine/widgets/Button.h"

namespace Orvel::Components::UI {

/// A row of tabs of which one is selected: the selected tab is the one button that is not interactable. The
/// template marks the first tab to show by leaving it non-interactable.
class UIButtonTabController : public Engine::SceneBehaviour {
 public:
  using NavDelegate = std::function<void(Engine::Button&)>;

  std::vector<Engine::Handle<Engine::Button>> Buttons;
  /// Raised with the newly selected tab; selecting the selected one raises nothing.
  Engine::Signal<Engine::Button&> OnNav;

  void SelectButton(Engine::Button& button);
  /// False, and nothing changes, for an index outside the list.
  bool SelectButton(int index);
  Engine::Button* Selected() const { return m_Selected.Get(); }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  Engine::Handle<Engine::Button> m_Selected;
  std::vector<Engine::Connection> m_Clicks;
};

}  // namespace Orvel::Components::UI
