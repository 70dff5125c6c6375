/*
 * Plays the four main tutorial steps as routines that wait, speak, point and wait for the player.
 * Each begins by polling until the island is idle, then locks the input and opens just what the
 * step needs. Steps 2 to 4 also listen to the island's events from their start; the handler
 * updates a counter or flag, and the routine polls it between short waits. Each routine frees the
 * input again before its last line sets Finished, which lets the manager destroy the step.
 */
#include "tutorial/GuideSteps.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "simulation/buttons/SceneButton.h"
#include "simulation/buttons/SceneButtonQueue.h"
#include "simulation/buttons/SceneButtonShop.h"
#include "simulation/camera/TouchCamera.h"
#include "simulation/game/ShopGame.h"
#include "simulation/game/ShopGameEvents.h"
#include "simulation/shop/Shop.h"
#include "tutorial/widgets/GuideManLogic.h"
#include "tutorial/widgets/UI_Guide.h"
#include "ui/core/forms/UIExtension.h"
#include "ui/main/shop/UI_ShopInfo.h"

namespace Halvora::Guide {

using Engine::Seconds;
using Game::ShopGameEventId;

namespace {

/// The shop detail screen while it is open and shown.
UI::UI_ShopInfo* OpenShopInfo() {
  // The cast also covers a null result: if no such form is open, it yields null and the function
  // returns null.
  auto* form = dynamic_cast<UI::UI_ShopInfo*>(GameEntry::UI().GetUIForm(UI::UI_ShopInfo::AssetPath));
  return form && form->Visible() ? form : nullptr;
}

/// The level-up button while the screen shows it (it is hidden once the shop is at its last level).
Engine::SceneObject* ShopInfoUpgradeButton(UI::UI_ShopInfo& form) {
  Engine::SceneObject* button = form.UpgradeButton();
  return button && button->ActiveInTree() ? button : nullptr;
}

}  // namespace

// Step 1.

void Guide_OldMan::OnStart() {
  StartRoutine(Run());
}

Engine::Routine Guide_OldMan::Run() {
  while (!CheckIsIdle()) co_await Seconds(0.5f);
  // Comes before the guide's fall, so that the player can neither tap nor move the camera during
  // the scene.
  Lock();
  if (guideMan) co_await guideMan->Fall();
  co_await Seconds(0.5f);
  co_await Say("guide.GuideMan.dialog1", 4);
  if (TouchCamera* camera = Camera()) {
    // The tour is an animation on the camera's own object. Without one, the step goes straight on
    // to the photo.
    if (auto* tour = camera->Object().Get<Engine::TweenAnimation>()) {
      tour->Restart();
      // Waits for the tour to end, so the photo does not cover it.
      co_await tour->GetTween();
    }
  }
  co_await Seconds(0.5f);
  co_await uiGuide->ShowPhoto();
  co_await Seconds(0.5f);
  co_await Say("guide.GuideMan.dialog2", 3);
  co_await Say("guide.GuideMan.dialog3", 4);
  co_await Seconds(2);
  uiGuide->HidePhoto();
  // Frees the input by hand. This step allowed no buttons, so it has no list to clear.
  game->IgnoreAvailableButtonCheck = true;
  uiGuide->GetMask().Block(false);
  if (TouchCamera* camera = Camera()) camera->SetMoveable(true);
  Finished(true);
}

// The listening steps.

void GuideListening::OnStart() {
  // Game() also fills `game` if the step was handed none. Connecting before Run starts means that
  // no event during the routine's waits is missed.
  if (Game())
    m_Listening = game->eventListener.Connect(
        [this](Game::ShopGame& island, const Game::ShopGameEventArgs& e) { GameOnEventListener(island, e); });
  StartRoutine(Run());
}

void GuideListening::OnDestroy() {
  m_Listening = {};
}

// Step 2.

void Guide_SolicitVisitor::OnStart() {
  Framework::FrameworkLog::Error("Guide_SolicitVisitor started");
  GuideListening::OnStart();
}

void Guide_SolicitVisitor::GameOnEventListener(Game::ShopGame&, const Game::ShopGameEventArgs& e) {
  if (e.EventId() == ShopGameEventId::SolicitVisitor) ++m_SolicitVisitorCount;
}

std::string Guide_SolicitVisitor::GetSolicitGuideText() const {
  // Passes the number still to go: after 2 visitors it is 5 - 2 = 3. The routine asks for the text
  // while the count is below 5, so the player sees 5 down to 1.
  return GameEntry::Localization().GetString("guide.SolicitVisitor1",
                                             SolicitVisitorCount - m_SolicitVisitorCount);
}

Engine::Routine Guide_SolicitVisitor::Run() {
  while (!CheckIsIdle()) co_await Seconds(0.5f);
  Framework::FrameworkLog::Error("StartGuide");
  Lock();
  co_await Pan(78.98f, -68.85f);
  // Needed although step 1 already brought him out: in a session that begins with this step, the
  // manager has kept him hidden since he was first shown.
  WakeGuide();
  co_await Seconds(1);
  co_await Say("guide.SolicitVisitor.teach", 4);
  Engine::SceneObject* entrance = game->Entrance();
  if (entrance) {
    // While locked, the entrance is the one scene button this step allows; Release empties the
    // list again.
    if (auto* button = entrance->Get<SceneButton>()) game->AvailableButtons.push_back(button);
    uiGuide->GetUIPointer().PointToObject(*entrance, {0, 0}).Show();
  }
  // Visitors called before the lock count too. With 5 or more already counted, the loop is skipped
  // and the closing words follow at once.
  while (m_SolicitVisitorCount < SolicitVisitorCount) {
    ShowText(GetSolicitGuideText());
    co_await Seconds(0.5f);
  }
  uiGuide->GetUIPointer().Hide();
  ShowText(Localized("guide.SolicitVisitor2"));
  co_await Seconds(4);
  uiGuide->GetDialog().Hide();
  Release();
  Finished(true);
}

// Step 3.

void Guide_UrgentOrder::GameOnEventListener(Game::ShopGame&, const Game::ShopGameEventArgs& e) {
  if (e.EventId() == ShopGameEventId::UrgentOrder) ++m_UrgentOrderCount;
}

std::string Guide_UrgentOrder::GetUrgentOrderText() const {
  return GameEntry::Localization().GetString("guide.UrgentOrder1", UrgentOrderCount - m_UrgentOrderCount);
}

Engine::Routine Guide_UrgentOrder::Run() {
  Game::Shop* shop = Game() ? game->GetShopByIndex(0) : nullptr;
  co_await Seconds(0.5f);
  // The first shop is looked up again on each pass, since neither the game nor the shop need exist
  // when the step starts. After the loop both `shop` and `game` can be used without a test.
  while (!shop || !CheckIsIdle()) {
    shop = Game() ? game->GetShopByIndex(0) : nullptr;
    co_await Seconds(0.5f);
  }
  Lock();
  SceneButtonQueue* queue = game->Map() ? game->Map()->GetSceneQueueCompoment(shop->shopIndex()) : nullptr;
  WakeGuide();
  co_await Pan(72.59f, -66.11f);
  if (queue) {
    // The list has to name the queue's own button, as Lock has limited island taps to listed ones.
    game->AvailableButtons.push_back(queue);
    uiGuide->GetUIPointer().PointToObject(queue->Object(), {10, 100}).Show();
  }
  uiGuide->ShowDialog();
  while (m_UrgentOrderCount < UrgentOrderCount) {
    ShowText(GetUrgentOrderText());
    co_await Seconds(0.5f);
  }
  uiGuide->GetUIPointer().Hide();
  uiGuide->GetDialog().SetText(Localized("guide.UrgentOrder2"));
  co_await Seconds(4);
  uiGuide->GetDialog().Hide();
  Release();
  Finished(true);
}

// Step 4.

void Guide_UpgradeShop::GameOnEventListener(Game::ShopGame&, const Game::ShopGameEventArgs& e) {
  // The flag is not reset, so an upgrade made while the routine still waits for idle or money also
  // counts, and the loop that offers the shop is then skipped.
  if (e.EventId() == ShopGameEventId::UpgradeCounter) m_Upgraded = true;
}

Engine::Routine Guide_UpgradeShop::Run() {
  Game::Shop* shop = Game() ? game->GetShopByIndex(0) : nullptr;
  co_await Seconds(0.1f);
  // The order of the tests matters: CheckIsIdle proves that `game` is there and `!shop` guards the
  // price. Money equal to the price is enough.
  while (!CheckIsIdle() || !shop || game->GetMoney() < shop->upgradePrice()) {
    shop = Game() ? game->GetShopByIndex(0) : nullptr;
    co_await Seconds(0.1f);
  }
  WakeGuide();
  Lock();
  // Centred between the shop and Old Tam, so that on the narrowest screens the shop is not cut at the edge.
  co_await Pan(66.3f, -70.0f);
  UIGuideMask& mask = uiGuide->GetMask();
  UIGuidePointer& pointer = uiGuide->GetUIPointer();
  // The screen can be closed again without a level bought (by the back key): then the shop is offered anew.
  // While the screen shows another tab, its level-up button is hidden, and the shade lets the tabs be used.
  while (!m_Upgraded) {
    // Repeated on each round, because the inner loop lifts the shade while the level-up button is
    // hidden.
    mask.Block(true);
    ShowText(Localized("guide.UpgradeShop"));
    // Stays off while the shop is being offered, and is turned on again after the loop.
    game->funcSwitch.ShopUpgradeFlag = false;
    shop->HideUpgradeFlag();
    pointer.PointToObject(shop->Object(), {0, 0}).Show();
    if (auto* button = shop->Object().GetBelow<SceneButtonShop>()) game->AvailableButtons.push_back(button);
    UI::UI_ShopInfo* screen = nullptr;
    while (!(screen = OpenShopInfo()) && !m_Upgraded) co_await Seconds(0.5f);
    // The upgrade can also arrive while no screen is open; `screen` is null then and must not be
    // used below.
    if (m_Upgraded) break;
    uiGuide->GetDialog().Hide();
    // Emptied once the screen is open. The next round adds the shop's button again, so it does not
    // pile up in the list.
    game->AvailableButtons.clear();
    pointer.Hide();
    Engine::SceneObject* shown = nullptr;
    // The form is tested again after each wait, before `screen` is used, because the player may
    // have closed it meanwhile.
    while (!m_Upgraded && OpenShopInfo()) {
      Engine::SceneObject* button = ShopInfoUpgradeButton(*screen);
      // The hole and the shade change when the button appears, disappears or is replaced, whereas
      // the pointer is set on each pass.
      if (button != shown) {
        shown = button;
        mask.Block(button != nullptr);
        if (button) mask.SetHoleImage(*button);
      }
      // The hand follows the button while the screen settles.
      if (button)
        pointer.PointTo(*button, {0, 30});
      else
        pointer.Hide();
      co_await Seconds(0.1f);
    }
  }
  uiGuide->GetUIPointer().Hide();
  // Undoes by hand what Lock and the loop changed, and does so before the farewell, so the player
  // can close the open popups that the next wait is for.
  game->funcSwitch.ShopUpgradeFlag = true;
  game->IgnoreAvailableButtonCheck = true;
  game->AvailableButtons.clear();
  uiGuide->GetMask().Block(false);
  if (TouchCamera* camera = Camera()) camera->SetMoveable(true);
  while (!UIExtension::GetAllPopup(GameEntry::UI(), true).empty()) co_await Seconds(0.1f);
  co_await Seconds(0.5f);
  co_await Say("guide.UpgradeShop.bye", 4);
  // The last main step sends the guide away; the earlier ones leave him standing for their
  // successor.
  if (guideMan) guideMan->SetActive(false);
  Finished(true);
}

}  // namespace Halvora::Guide
