/*
 * Sets the language, then either finds resources ready in editor mode or asks for them to be
 * initialised. The callback only raises a flag, and OnUpdate makes the change to ProcedurePreload.
 */
#include "foundation/startup/ProcedureLaunch.h"

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/startup/ProcedurePreload.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/core/IdleComponents.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/resource/ResourceLoader.h"

namespace Halvora {

void ProcedureLaunch::OnEnter() {
  GameEntry::Localization().SetLanguage(Constant::GameConfig::ForceLanguage);

  // Assigned on each entry, so a value from an earlier stay cannot count.
  m_ResourceLoaded = GameEntry::Base().EditorResourceMode();
  if (m_ResourceLoaded) return;
  GameEntry::Resource().InitResources(Owner(), [this] {
    m_ResourceLoaded = true;
    Framework::FrameworkLog::Debug("InitResources Finished");
  });
}

void ProcedureLaunch::OnUpdate(float, float) {
  if (m_ResourceLoaded) ChangeState<ProcedurePreload>();
}

}  // namespace Halvora
