#include "replay/Checks.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/widgets/Button.h"
#include "platform/framework/form/FormManager.h"
#include "platform/services/Mediation.h"
#include "replay/ObjectPath.h"
#include "replay/Player.h"
#include "tutorial/GuideManager.h"
#include "ui/core/forms/UIExtension.h"

namespace Halvora::Replay {

using namespace Engine;

namespace {

/// Enough for a popup that opens another on its way out, a reward's flight and a reload behind the loading
/// form.
constexpr int TriesToLeave = 20;
constexpr double SecondsAfterTry = 1;

void CheckAmount(std::string_view what, double value) {
  if (!std::isfinite(value) || value < 0) Fail("{} is {}", what, value);
}

/// A button bound to "UI_Shop.CloseUI", "UI_ShopInfo.HidePopup" or "VideoStandInCard.Cancel", or one named as
/// the way out of a choice, such as the plain choice beside a video's double reward.
bool IsWayOut(const Button& button) {
  const auto leaves = [](std::string_view operation) {
    const std::string_view name = operation.substr(operation.find('.') + 1);
    return name.starts_with("Close") || name.starts_with("Hide") || name == "Cancel";
  };
  const std::string& name = button.Object().Name();
  return name == "Close" || name == "close" ||
         std::ranges::any_of(button.ClickBinding().Operations(), leaves);
}

/// The popups, the forms on their way, and the video's card.
std::vector<std::string> OpenScreens() {
  std::vector<std::string> open;
  const auto* forms = Framework::FrameworkComponent::Find<Framework::FormManager>();
  if (!forms) return open;
  if (forms->IsLoadingAnyUIForm()) open.emplace_back("a form that is loading");
  std::vector<Framework::FormBehaviour*> loaded;
  forms->GetAllLoadedUIForms(loaded);
  for (const Framework::FormBehaviour* form : loaded) {
    if (form->Visible() && form->Object().Tag() != UIExtension::Tag_Static)
      open.push_back(form->Object().Name());
  }
  if (const auto* local = dynamic_cast<Services::LocalMediation*>(&Services::Mediation::Current());
      local && local->Card()) {
    open.emplace_back("the video's card");
  }
  return open;
}

/// Empty while the HUD is shown and no other widget takes the taps meant for its buttons. A scene without
/// forms has no HUD to look for.
std::string HudProblem() {
  const auto* forms = Framework::FrameworkComponent::Find<Framework::FormManager>();
  if (!forms) return {};
  const Framework::FormBehaviour* hud = forms->GetUIForm(UIExtension::UIMainAssetName);
  if (!hud || !hud->Visible() || !hud->Object().ActiveInTree()) return "it is not shown";
  for (Button* button : hud->Object().AllBelow<Button>(Among::Active)) {
    const auto place = ScreenPlace(button->Object());
    if (!place || !Rect{Vec2(0), World::Current().ScreenSize()}.Contains(*place)) continue;
    const SceneObject* target = Pointer::Current().TargetAt(*place);
    if (target && target->IsWidget() && !target->IsWithin(hud->Object()))
      return fmt::format("'{}' is covered by '{}'", button->Object().Path(), target->Path());
  }
  return {};
}

/// Why no way out of the open forms takes a tap.
std::string WaysOutProblem() {
  std::vector<std::string> problems;
  for (Button* button : World::Current().Root().AllBelow<Button>(Among::Active)) {
    if (!IsWayOut(*button)) continue;
    const auto place = TapPlace(button->Object());
    if (const auto* problem = std::get_if<std::string>(&place))
      problems.push_back(fmt::format("'{}' {}", button->Object().Path(), *problem));
  }
  return problems.empty() ? "none is shown" : fmt::format("{}", fmt::join(problems, ", "));
}

/// The newest way out that a tap reaches.
Button* ReachableWayOut() {
  Button* found = nullptr;
  for (Button* button : World::Current().Root().AllBelow<Button>(Among::Active)) {
    if (IsWayOut(*button) && std::holds_alternative<Vec2>(TapPlace(button->Object()))) found = button;
  }
  return found;
}

}  // namespace

void CheckBalances() {
  const PlayerData* player = GameEntry::playerData.get();
  if (!player) return;
  CheckAmount("the gold bars", player->coin.Value());
  for (const auto& [id, island] : player->islands) {
    CheckAmount(fmt::format("island {}'s money", id), island.money.Value());
    CheckAmount(fmt::format("island {}'s money spent", id), island.MoneySpent.Value());
    CheckAmount(fmt::format("island {}'s beans", id), island.Reputation());
    for (const auto& [slot, shop] : island.shops) {
      if (shop) CheckAmount(fmt::format("the till of island {}'s shop {}", id, slot), shop->money.Value());
    }
  }
}

void LeaveEveryScreen(Player& player) {
  // A step of the tutorial holds the screen until the player does what it asks.
  if (Guide::GuideManager::IsGuiding()) return;
  std::string tried = "none";
  for (int tries = 0;; ++tries) {
    const std::vector<std::string> open = OpenScreens();
    const std::string hud = open.empty() ? HudProblem() : std::string();
    if (open.empty() && hud.empty()) return;
    if (tries == TriesToLeave) {
      if (!open.empty())
        Fail("{} cannot be left after {} tries, the last: {}; its ways out: {}", fmt::join(open, ", "), tries,
             tried, WaysOutProblem());
      Fail("the HUD does not come back: {}", hud);
    }
    if (Button* wayOut = ReachableWayOut()) {
      tried = fmt::format("a tap on '{}'", wayOut->Object().Path());
      player.Tap(std::get<Vec2>(TapPlace(wayOut->Object())));
    } else if (!open.empty()) {
      // Beside the popup's frame, where its shade lies.
      const Vec2 beside{8, 8};
      tried = "a tap beside it";
      player.Tap(beside);
    }
    player.Wait(SecondsAfterTry);
  }
}

}  // namespace Halvora::Replay
