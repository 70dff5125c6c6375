/*
 * Fills static hooks of UI_Main with functions that pack the game's objects into each popup's own
 * argument struct, so the HUD can open them without including their headers. It has to run before
 * the first of these popups opens.
 */
#include "ui/main/PopupArguments.h"

#include "foundation/startup/GameEntry.h"
#include "platform/framework/form/FormManager.h"
#include "simulation/game/ShopGame.h"
#include "ui/main/UI_Main.h"
#include "ui/main/manager/UI_Manager.h"
#include "ui/main/tips/UI_Tips.h"
#include "ui/main/unlock/UI_UnLock.h"

void RegisterPopupArguments() {
  UI_Main::openArguments[UI_Manager::AssetPath] = [](Halvora::Game::ShopGame& game, Halvora::IslandData&) {
    return std::any(UI_Manager::UIManagerDto{game.Manager(), &game.GetMoney()});
  };
  UI_Main::unlockArgument = [](Halvora::Game::ShopGame& game, Halvora::ShopFieldData& data,
                               std::function<void(bool)> result) {
    return std::any(UI_UnLock::UIUnLockDto{&game, &data, std::move(result)});
  };
  UI_Main::offlineProfitPopup = [](Engine::TimeSpan time, const Halvora::Money& profit,
                                   Halvora::Game::ShopGame& game) {
    // An open popup takes the new figures in place; opening is left for when none is up.
    if (UI_Tips::inst && UI_Tips::inst->IsOpen()) {
      UI_Tips::inst->ResetGuaji(time, profit);
      return;
    }
    GameEntry::UI().OpenUIForm(UI_Tips::AssetPath, "DefaultGroup", UI_Tips::UITipsDto{time, profit, &game});
  };
}
