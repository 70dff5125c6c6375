/*
 * Brings the game up without a window, from the save folder to the loaded launch scene.
 */
#include "app/App.h"

#include "foundation/GameComponents.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/framework/FrameworkComponents.h"

namespace Halvora {
namespace {

void RegisterComponents(Engine::ComponentRegistry& registry) {
  Engine::RegisterEngineComponents(registry);
  Framework::RegisterFrameworkComponents(registry);
  RegisterGameComponents(registry);
}

}  // namespace

// The save folder is declared first in the class and so is built first; the log and the
// preferences both need it.
App::App(const Options& options)
    : m_SaveFolder(options.saveDir.empty() ? Engine::SaveFolder::DefaultPath("halvora") : options.saveDir),
      m_Log(m_SaveFolder.Path() / "halvora.log"),
      m_Preferences(m_SaveFolder) {
  if (!options.assets.empty()) Engine::Assets::Current().SetFolder(options.assets);
  if (options.size) m_World.SetScreenSize(Engine::ScreenFit(*options.size).ScreenSize());
  // The scene comes last: its file is looked up among the assets, and its elements need their
  // components registered.
  RegisterComponents(Engine::ComponentRegistry::Current());
  Engine::Templates::Current().Instantiate(LaunchScene, m_World.Root());
}

}  // namespace Halvora
