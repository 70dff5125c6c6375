/*
 * Drives the island through a cycle of three states: Init builds it, Play runs it, and Reload
 * clears it and leads back to Init. The state objects live on through a prestige, so their flags
 * separate work done once, such as opening the HUD, from work repeated on each rebuild. Play
 * leaves only when the game's own state reads Reload.
 */
#include "simulation/game/ShopGameStates.h"

#include "foundation/records/IslandData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/startup/GameEventStart.h"
#include "foundation/util/SoundExtension.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/form/FormManager.h"
#include "simulation/camera/TouchCamera.h"
#include "simulation/game/ShopGame.h"
#include "ui/main/UI_Main.h"
#include "ui/main/loading/UI_Loading.h"

namespace Halvora::Game {

using Framework::FrameworkLog;

void ShopGameStateInit::OnInit() {
  auto* map = Engine::World::Current().Root().GetBelow<IslandMap>();
  if (!map) throw std::logic_error("the game scene has no island map");
  Owner().SetupMap(*map);
  // Subscribed before the form is opened, so its success event cannot be missed. Other forms raise
  // the same event, hence the cast.
  m_FormOpened =
      GameEntry::Event().Subscribe<Framework::OpenUIFormSuccessEventArgs>([this](const auto& opened) {
        if (auto* form = dynamic_cast<UI_Main*>(opened.Form.Get())) uiMain = form;
        FrameworkLog::Info("UI Opened:{0}", opened.Form ? opened.Form->AssetName() : std::string("none"));
      });
  UI_Main::UIMainDto dto;
  dto.game = &Owner();
  dto.islandData = &Owner().islandData();
  GameEntry::UI().OpenUIForm(UI_Main::AssetPath, "DefaultGroup", dto);
}

void ShopGameStateInit::OnEnter() {
  SoundExtension::PlayMusic(GameEntry::Sound(), 1);
}

void ShopGameStateInit::OnUpdate(float, float) {
  ShopGame& game = Owner();
  if (!cameraSetup) {
    if (auto* camera = Engine::World::Current().Root().GetBelow<TouchCamera>(Engine::Among::Active)) {
      game.SetTouchCamera(*camera);
      cameraSetup = true;
    }
  }
  // Called on each update until the island reports itself built, so `Init` has to bear repeated
  // calls.
  game.Init();
  if (!game.Inited()) return;
  // On the first start the HUD is handed over in one update and Play begins in a later one. After
  // a prestige the flag is still set, so Play follows as soon as the island is built.
  if (uiMainSetupDone) {
    ChangeState<ShopGameStatePlay>();
    return;
  }
  if (uiMain) {
    game.SetMainUI(uiMain.Get());
    uiMainSetupDone = true;
  }
}

void ShopGameStateInit::OnLeave(bool) {
  // The loading form is closed only on the first departure.
  if (!isNewGame) return;
  isNewGame = false;
  m_FormOpened = {};
  if (auto* loading = GameEntry::UI().GetUIForm(UI_Loading::AssetPath)) GameEntry::UI().CloseUIForm(*loading);
}

void ShopGameStatePlay::OnEnter() {
  ShopGame& game = Owner();
  // A return after a rebuild must not subscribe again, or one tap would bring two visitors.
  if (started) {
    game.OnReload();
    return;
  }
  started = true;
  game.OnStart();
  GameEntry::Event().Fire(&game, GameEventStart{});
  SubscribeEvent(ShopGame::SolicitVisitorEvent, [&game](const Framework::UserData&) {
    FrameworkLog::Info("OnSolicitVisitor");
    game.CreateVisitor();
  });
}

void ShopGameStatePlay::AddVisitor(ShopGame& game) {
  game.CreateVisitor();
}

void ShopGameStatePlay::OnUpdate(float elapseSeconds, float) {
  ShopGame& game = Owner();
  // Tested before `Update`, so the old island gets no further step once a rebuild is due.
  if (game.State() == ShopGame::GameState::Reload) {
    ChangeState<ShopGameStateReload>();
    return;
  }
  game.Update(elapseSeconds);
  if (m_sScheduleCheckTimer.UpdateTime(elapseSeconds)) {
    m_sScheduleCheckTimer.Restart();
    game.scheduleManager().CheckAll();
  }
}

void ShopGameStateReload::OnEnter() {
  Owner().Reset();
}

void ShopGameStateReload::OnUpdate(float, float) {
  // The rebuild starts an update later than the `Reset` made on entry.
  ChangeState<ShopGameStateInit>();
}

}  // namespace Halvora::Game
