#include "foundation/startup/ProcedurePlay.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/util/AssetUtility.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/resource/SceneLoader.h"
#include "simulation/game/ShopGame.h"

namespace Halvora {

ProcedurePlay::ProcedurePlay() = default;
ProcedurePlay::~ProcedurePlay() = default;

void ProcedurePlay::OnEnter() {
  Framework::FrameworkLog::Info("ProcedurePlay onEnter");
  m_SceneLoaded = GameEntry::Event().Subscribe<Framework::LoadSceneSuccessEventArgs>(
      [this](const auto&) { OnSceneLoaded(); });
  GameEntry::Scene().LoadScene(AssetUtility::GetSceneAsset("GameScene"));
}

void ProcedurePlay::OnLeave(bool) {
  Framework::FrameworkLog::Info("ProcedurePlay OnLeave");
  m_SceneLoaded = {};
}

void ProcedurePlay::OnSceneLoaded() {
  InitGame();
}

void ProcedurePlay::InitGame() {
  game = std::make_unique<Game::ShopGame>(GameEntry::playerData);
  game->Start();
}

}  // namespace Halvora
