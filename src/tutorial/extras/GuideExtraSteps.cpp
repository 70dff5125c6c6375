/*
 * Teaches single features beyond the four main steps: free gold bars, dish research, double
 * profit, the second plot, faster visitors and the airship. Each routine waits until the island is
 * idle and, where it matters, until the feature can be paid for; some finish at once when there is
 * nothing left to teach. It then limits the input and leads the pointer and the hole in the shade
 * from button to button. Progress is taken from an island event, a button click or the game's
 * state. Scene taps are freed again before Finished is set.
 */
#include "tutorial/extras/GuideExtraSteps.h"

#include "foundation/records/ShopData.h"
#include "foundation/records/ShopFieldData.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Button.h"
#include "platform/framework/form/FormManager.h"
#include "progression/rewards/ShopComponent.h"
#include "simulation/buttons/SceneButtonShop.h"
#include "simulation/buttons/SceneButtonUnlock.h"
#include "simulation/camera/TouchCamera.h"
#include "simulation/entity/Arrow3D.h"
#include "simulation/game/ShopGame.h"
#include "simulation/game/ShopGameEvents.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/shop/Shop.h"
#include "simulation/shop/ShopField.h"
#include "tutorial/widgets/UI_Guide.h"
#include "ui/core/forms/UIExtension.h"
#include "ui/main/UI_Main.h"
#include "ui/main/hud/HudBadges.h"

namespace Halvora::Guide {

using Engine::Seconds;
using Game::ShopGameEventId;
using Position = UIGuideDialog::Position;

namespace {

constexpr auto ManagerAssetName = "Assets/GameMain/UI/UI_Manager/prefab/UI_Manager.prefab";
// A direction goes with the offset passed to PointTo: {0, 100} with Down puts the hand above the
// button, pointing down at it, and {-283, 0} with Right puts it to the left, pointing right.
const Engine::Vec2 Down{0, -1}, Up{0, 1}, Right{1, 0};

/// The open form of that asset while it is shown.
Framework::FormBehaviour* ShownForm(const char* assetName) {
  Framework::FormBehaviour* form = GameEntry::UI().GetUIForm(assetName);
  return form && form->Visible() ? form : nullptr;
}

/// A child of the HUD by its path or, failing that, by its name anywhere below it.
Engine::SceneObject* HudChild(std::string_view path) {
  if (!UI_Main::inst) return nullptr;
  Engine::SceneObject& hud = UI_Main::inst->Object();
  Engine::SceneObject* found = hud.Find(path);
  return found ? found : hud.Search(path);
}

/// One of the buttons that the HUD keeps, while the HUD is open.
Engine::SceneObject* HudButton(Engine::Handle<Engine::Button> UI_Main::*button) {
  // Taking a pointer to member lets callers name a button while no HUD exists; the member is read
  // after `inst` has been tested.
  Engine::Button* found = UI_Main::inst ? (UI_Main::inst->*button).Get() : nullptr;
  return found ? &found->Object() : nullptr;
}

/// Counts the clicks of one button for as long as it lives.
struct ClickWatch {
  // The handler captures `this`, so a watch must stay where it was made; the routines keep it as a
  // local next to the loop that reads it. For a null object or one without a Button, `clicked`
  // stays false.
  explicit ClickWatch(Engine::SceneObject* object) {
    if (auto* button = object ? object->Get<Engine::Button>() : nullptr)
      connection = button->Clicked.Connect([this] { clicked = true; });
  }
  bool clicked = false;
  Engine::Connection connection;
};

}  // namespace

// The free gold bars.

void Guide_CollectFreeCoin::OnStart() {
  StartRoutine(Run());
}

Engine::Routine Guide_CollectFreeCoin::Run() {
  while (!CheckIsIdle()) co_await Engine::NextFrame();
  const auto* freeCoin = GameEntry::Shop().FreeCoin();
  // A time still to run means there is nothing to collect: with 90 seconds left the step ends
  // here, with zero it goes on. Nothing has been locked yet, so nothing needs to be released.
  if (!freeCoin || freeCoin->NextTime() > Engine::TimeSpan{}) {
    Finished(true);
    co_return;
  }
  Lock();
  co_await Seconds(1);
  UIGuidePointer& pointer = uiGuide->GetUIPointer();
  UIGuideMask& mask = uiGuide->GetMask();
  if (Engine::SceneObject* shopButton = HudChild("SafeArea/Bottom/btn_shop")) {
    // Pointer and hole are set on the same object, so the button the hand shows is also the one
    // the shade lets through.
    pointer.PointTo(*shopButton, {0, 100}).SetDirection(Down);
    mask.SetHoleImage(*shopButton);
  }
  Framework::FormBehaviour* store = nullptr;
  while (!(store = ShownForm(UIExtension::ShopAssetName))) co_await Engine::NextFrame();
  co_await Engine::EndOfFrame();
  if (Engine::SceneObject* getFree = store->Object().Find("SafeArea/free/btn_getFree")) {
    pointer.PointTo(*getFree, {0, 50});
    mask.SetHoleImage(*getFree);
    // The loop below also ends when the store is closed, so a player who leaves without collecting
    // does not hold up the step.
    ClickWatch click(getFree);
    while (!click.clicked && store->Visible()) co_await Engine::NextFrame();
  }
  // Each lookup depends on the one before, so a missing panel leaves both buttons null and this
  // part is skipped.
  Engine::SceneObject* panel = store->Object().Find("SafeArea/messageDouble");
  Engine::SceneObject* get = panel ? panel->Find("double/get") : nullptr;
  Engine::SceneObject* close = panel ? panel->Find("double/close") : nullptr;
  if (get && close) {
    // Two holes give the player a choice. A click on `get` ends the wait through the watch, while
    // closing ends it through the panel going inactive; a panel that is not showing ends it at
    // once.
    Engine::SceneObject* const holes[] = {get, close};
    mask.SetHoleImage(holes);
    pointer.PointTo(*get, {0, 30}).SetDirection(Down);
    ClickWatch click(get);
    while (!click.clicked && panel->ActiveInTree()) co_await Engine::NextFrame();
  }
  pointer.Hide();
  Release();
  Finished(true);
}

// The dish research.

void Guide_CommodityResearch::GameOnEventListener(Game::ShopGame&, const Game::ShopGameEventArgs& e) {
  if (e.EventId() == ShopGameEventId::CommodityResearch) m_Researched = true;
}

Engine::Routine Guide_CommodityResearch::Run() {
  // The search for a shop runs after CheckIsIdle has passed, once a second, so the step starts as
  // soon as the island has earned enough for some research.
  Game::Shop* shop = nullptr;
  while (!CheckIsIdle() || !(shop = FindCommodityUpgradeable())) co_await Seconds(1);
  Lock();
  UIGuideDialog& dialog = uiGuide->GetDialog();
  dialog.SetText(Localized("guide.CommodityResearch1")).Show(2.5f, Position::Top);
  co_await Pan(64.09791f, -57.70412f);
  // Off for the whole step, so it must be turned on again at the end; Release does not do that.
  game->funcSwitch.ShopUpgradeFlag = false;
  shop->HideUpgradeFlag();
  if (arrow3D) arrow3D->PointTo(shop->Object(), {0, 8, 0});
  if (auto* button = shop->Object().GetBelow<SceneButtonShop>()) game->AvailableButtons.push_back(button);
  // The dialog slides in; it is ready once it stands still.
  Engine::SceneObject* info = nullptr;
  Engine::Vec3 last{-1};
  while (true) {
    info = Engine::World::Current().Root().Search("UI_Info");
    // The dialog counts as still when two looks half a second apart find exactly the same
    // position. Heights of 300, 0 and 0 end the loop on the third look. Pointing earlier would aim
    // the hand at a place the button is about to leave.
    if (info && info->ActiveInTree() && info->Position() == last) break;
    if (info) last = info->Position();
    co_await Seconds(0.5f);
  }
  dialog.Hide();
  if (arrow3D) arrow3D->Hide();
  UIGuidePointer& pointer = uiGuide->GetUIPointer();
  if (Engine::SceneObject* study = info->Search("btn_study")) {
    pointer.PointTo(*study, {0, 20}).SetDirection(Down);
    uiGuide->GetMask().SetHoleImage(*study);
  }
  while (!m_Researched) co_await Engine::NextFrame();
  pointer.Hide();
  co_await Seconds(0.5f);
  dialog.SetText(Localized("guide.CommodityResearch2")).Show(2, Position::Top);
  // From here the player is free to use the dialog: the video button is pointed out, not required,
  // and closing the dialog ends the wait as well.
  uiGuide->GetMask().Block(false);
  if (Engine::SceneObject* video = info->Find("SafeArea/window/fooddata/studyingFood/btn_video")) {
    pointer.PointTo(*video, {0, 20}).SetDirection(Down);
    ClickWatch click(video);
    while (!click.clicked && info->ActiveInTree()) co_await Engine::NextFrame();
  }
  pointer.Hide();
  Release();
  game->funcSwitch.ShopUpgradeFlag = true;
  Finished(true);
}

// Double profit.

void Guide_DoubleProfit::OnStart() {
  StartRoutine(Run());
}

Engine::Routine Guide_DoubleProfit::Run() {
  while (!CheckIsIdle()) co_await Seconds(0.5f);
  // Tested before anything is blocked, so this early end has nothing to undo.
  if (game->ProfitDouble()) {
    Finished(true);
    co_return;
  }
  // Closes the shade and the scene buttons without Lock, which leaves the camera movable; the end
  // of the routine therefore has no camera to free.
  uiGuide->GetMask().Block(true);
  game->IgnoreAvailableButtonCheck = false;
  // Set before the hole opens, so the first press on the button already finds it at 1.
  UI_ButtonProfitDouble::DoubleProfitFreeTimes = 1;
  uiGuide->GetDialog().SetText(Localized("guide.DoubleProfit")).Show();
  co_await Seconds(2);
  if (Engine::SceneObject* button = HudButton(&UI_Main::btnDoubleProfit)) {
    uiGuide->GetUIPointer().PointTo(*button, {0, -30}).SetDirection(Up);
    uiGuide->GetMask().SetHoleImage(*button);
  }
  // The wait that follows looks at the game's state and not at the click, so a press that does not
  // start double profit does not end the step.
  uiGuide->GetDialog().Hide();
  while (!game->ProfitDouble()) co_await Seconds(0.5f);
  uiGuide->GetUIPointer().Hide();
  uiGuide->GetMask().Block(false);
  game->IgnoreAvailableButtonCheck = true;
  Finished(true);
}

// The second plot.

void Guide_OpenShop::GameOnEventListener(Game::ShopGame&, const Game::ShopGameEventArgs& e) {
  // Goes by the type of the event and not its id, because the slot number is needed from its data.
  // The routine waits for a value of 0 or more.
  if (const auto* unlock = dynamic_cast<const Game::UnlockCounterEventArgs*>(&e))
    m_UnlockedSlot = unlock->shopData.Index();
}

Engine::Routine Guide_OpenShop::Run() {
  Game::ShopField* field = nullptr;
  while (true) {
    field = Game() ? game->GetShopField() : nullptr;
    // Checked ahead of the idle test, so the step can end even while another form is open. A field
    // at position 1 is still waited for; at 2 the lesson is no longer needed.
    if (field && field->PositionIndex() >= 2) {
      Finished(true);
      co_return;
    }
    // `field` was fetched in this same pass, so its cost is current and the pointer is fresh when
    // the loop ends. A cost equal to the money is enough.
    if (CheckIsIdle() && field && field->Data().UnlockCost() <= game->GetMoney()) break;
    co_await Seconds(0.5f);
  }
  game->IgnoreAvailableButtonCheck = false;
  uiGuide->GetMask().Block(true);
  UIGuideDialog& dialog = uiGuide->GetDialog();
  dialog.SetText(Localized("guide.OpenShop1")).Show(Position::Top);
  // Fixed just before the pan, so the player cannot pull the view away from the plot. Release at
  // the end frees it together with the taps and the shade.
  if (TouchCamera* camera = Camera()) camera->SetMoveable(false);
  co_await Pan(49.41932f, -55.42113f);
  if (auto* button = field->Object().GetBelow<SceneButtonUnlockMoney>()) {
    if (arrow3D) arrow3D->PointTo(button->Object(), {1.5f, 0.3f, 1}).Show();
    game->AvailableButtons.push_back(button);
  }
  while (m_UnlockedSlot < 0) co_await Seconds(0.5f);
  // The event tells which slot was unlocked, but the shop there may not exist yet. The next wait
  // holds the second text back until the game returns a shop for that slot.
  dialog.Hide();
  if (arrow3D) arrow3D->Hide();
  while (!game->GetShopByIndex(m_UnlockedSlot)) co_await Seconds(0.5f);
  co_await Seconds(1);
  dialog.SetText(Localized("guide.OpenShop2"));
  co_await dialog.Show(2.0f);
  dialog.Hide();
  Release();
  Finished(true);
}

// The visitor turbo.

void Guide_SolicitVisitorSpeedUp::OnStart() {
  StartRoutine(Run());
}

Engine::Routine Guide_SolicitVisitorSpeedUp::Run() {
  while (!CheckIsIdle()) co_await Seconds(0.5f);
  // If the turbo is already running, the lesson is skipped and just the resets at the end are
  // carried out.
  if (!game->visitorSolicitController().IsTurbo()) {
    uiGuide->GetMask().Block(true);
    game->IgnoreAvailableButtonCheck = false;
    // With the check on and the list empty, no scene button is allowed; the way forward is the HUD
    // button under the hole.
    game->AvailableButtons.clear();
    UI_Main::SolicitVisitSpeedUpFreeTimes = 1;
    uiGuide->GetDialog().SetText(Localized("guide.SolicitVisitorSpeedUp")).Show();
    if (Engine::SceneObject* button = HudButton(&UI_Main::btnSolicitVisitorSpeedUp)) {
      uiGuide->GetUIPointer().PointTo(*button, {-283, 0}).SetDirection(Right);
      uiGuide->GetMask().SetHoleImage(*button);
    }
    while (!game->visitorSolicitController().IsTurbo()) co_await Seconds(0.5f);
    uiGuide->GetDialog().Hide();
  }
  uiGuide->GetUIPointer().Hide();
  uiGuide->GetMask().Block(false);
  game->IgnoreAvailableButtonCheck = true;
  Finished(true);
}

// The airship.

void Guide_UpgradeManager::GameOnEventListener(Game::ShopGame&, const Game::ShopGameEventArgs& e) {
  if (e.EventId() == ShopGameEventId::UpgradeManager) m_Upgraded = true;
}

Engine::Routine Guide_UpgradeManager::Run() {
  // The tests run from left to right: the game, then its manager, then the price, so that none of
  // them reads through a null pointer.
  while (!Game() || !game->Manager() || !CheckIsIdle() || game->Manager()->UpgradeCost() > game->GetMoney())
    co_await Engine::NextFrame();
  Lock();
  Engine::SceneObject* button = nullptr;
  while (!(button = HudButton(&UI_Main::btnManager))) co_await Seconds(0.5f);
  uiGuide->GetDialog().SetText(Localized("guide.UpgradeManager1")).Show();
  uiGuide->GetUIPointer().PointTo(*button, {-80, 0}).SetDirection(Right);
  uiGuide->GetMask().SetHoleImage(*button);
  // The form appears some time after the press, so it is polled for. Then the pointer and the hole
  // move from the HUD button to the one inside the form.
  Framework::FormBehaviour* popup = nullptr;
  while (!(popup = ShownForm(ManagerAssetName))) co_await Seconds(0.1f);
  uiGuide->GetDialog().Hide();
  // Searched by name at any depth of the form. If it is not found, the pointer and the hole stay
  // as they were.
  if (Engine::SceneObject* upgrade = popup->Object().Search("btn_upLevel")) {
    uiGuide->GetUIPointer().PointTo(*upgrade, {0, 80}).SetDirection(Down);
    uiGuide->GetMask().SetHoleImage(*upgrade);
  }
  while (!m_Upgraded) co_await Engine::NextFrame();
  uiGuide->GetUIPointer().Hide();
  game->IgnoreAvailableButtonCheck = true;
  game->AvailableButtons.clear();
  if (TouchCamera* camera = Camera()) camera->SetMoveable(true);
  Finished(true);
}

}  // namespace Halvora::Guide
