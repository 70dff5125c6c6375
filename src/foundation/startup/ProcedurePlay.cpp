#include "foundation/startup/ProcedurePlay.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/util/AssetUtility.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/resource/SceneLoader.h"

namespace Halvora {

void ProcedurePlay::OnEnter() {
  Framework::FrameworkLog::Info("ProcedurePlay onEnter");
  GameEntry::Scene().LoadScene(AssetUtility::GetSceneAsset("GameScene"));
}

void ProcedurePlay::OnLeave(bool) {
  Framework::FrameworkLog::Info("ProcedurePlay OnLeave");
}

}  // namespace Halvora
