/*
 * Gives the tutorial steps their shared tools: tests for when a step may begin, a lock on the
 * player's input, camera pans and the guide's speech bubble. A step polls CheckIsIdle, calls Lock,
 * then talks and points. Lock and Release switch three things together: the game's check of
 * allowed buttons, the shade of the guide form, and the camera. `uiGuide` is used without a null
 * test, so it must be set before a routine speaks or locks.
 */
#include "tutorial/GuideBase.h"

#include "foundation/records/CommodityData.h"
#include "foundation/startup/GameEntry.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "simulation/camera/TouchCamera.h"
#include "simulation/game/ShopGame.h"
#include "simulation/shop/Shop.h"
#include "tutorial/widgets/GuideManLogic.h"
#include "tutorial/widgets/UI_Guide.h"
#include "ui/core/forms/UIManager.h"
#include "ui/main/UI_Main.h"

namespace Halvora::Guide {

namespace {
constexpr Engine::Vec2 BubbleOffset{-100, 0};
}

Game::ShopGame* GuideBase::Game() {
  if (!game) game = Game::ShopGame::CurrentGame;
  return game;
}

TouchCamera* GuideBase::Camera() {
  return Game() ? game->touchCamera() : nullptr;
}

bool GuideBase::CheckGamePlaying() {
  return Game() && game->State() == Game::ShopGame::GameState::Play;
}

bool GuideBase::CheckIsInMainTab() const {
  return UI_Main::inst && UI_Main::inst->CurrentTab() == UIType::UI_Main;
}

bool GuideBase::CheckIsIdle() {
  if (!CheckGamePlaying() || !CheckIsInMainTab()) return false;
  // A missing camera does not hold a step back, but an existing one must be in its Manual state.
  if (TouchCamera* camera = Camera(); camera && camera->ControlState() != TouchCamera::State::Manual)
    return false;
  if (!UIManager::MainTop()) return false;
  return !GameEntry::UI().IsLoadingAnyUIForm();
}

Game::Shop* GuideBase::FindCommodityUpgradeable() {
  if (!Game()) return nullptr;
  for (Game::Shop* shop : game->ShopList()) {
    const CommodityData& research = shop->Commodity();
    // Having exactly the price is enough: at a cost of 500, money of 500 qualifies and 499 does
    // not.
    if (research.Upgradeable() && research.UpgradeCost() <= game->GetMoney()) return shop;
  }
  return nullptr;
}

void GuideBase::Lock() {
  // Reads `game` directly, so Game() must have found the island before; a true CheckIsIdle ensures
  // that. The allowed list keeps its content here, and a step adds its own buttons afterwards.
  game->IgnoreAvailableButtonCheck = false;
  uiGuide->GetMask().Block(true);
  if (TouchCamera* camera = Camera()) camera->SetMoveable(false);
}

void GuideBase::Release() {
  game->IgnoreAvailableButtonCheck = true;
  game->AvailableButtons.clear();
  uiGuide->GetMask().Block(false);
  if (TouchCamera* camera = Camera()) camera->SetMoveable(true);
}

Engine::Routine GuideBase::Pan(float x, float z) {
  if (TouchCamera* camera = Camera()) co_await camera->PanTo(x, z);
}

std::string GuideBase::Localized(const std::string& key) {
  return GameEntry::Localization().GetString(key);
}

// While Old Tam is being shown again after a prestige, he speaks from the middle of the screen.
void GuideBase::ShowText(const std::string& text) {
  UIGuideDialog& dialog = uiGuide->GetDialog().SetText(text);
  if (guideMan)
    dialog.Show(guideMan->topPosition(), BubbleOffset);
  else
    dialog.Show();
}

Engine::Routine GuideBase::Say(std::string key, float seconds) {
  ShowText(Localized(key));
  co_await uiGuide->GetDialog().DelayHide(seconds);
}

void GuideBase::WakeGuide() {
  if (!guideMan) return;
  guideMan->SetActive(true);
  guideMan->animationEnabled(true);
}

}  // namespace Halvora::Guide
