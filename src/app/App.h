#pragma once

#include <string_view>

#include "app/Options.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/host/PreferencesStore.h"
#include "platform/engine/host/SaveFolder.h"
#include "platform/engine/scene/World.h"

namespace Halvora {

/// The whole game, ready for its first frame, with no window. Whoever runs the frames also tells the world to
/// quit, which is when the game saves.
class App {
 public:
  static constexpr std::string_view LaunchScene = "Assets/GameMain/Scenes/Launch.scene";

  /// Opens the save folder and loads the launch scene. Throws `HostError` or `AssetError`, whose message is
  /// for the terminal. Set the clock and the seed first.
  explicit App(const Options& options);

  Engine::World& World() { return m_World; }

 private:
  Engine::SaveFolder m_SaveFolder;
  Engine::Log::File m_Log;
  Engine::PreferencesStore m_Preferences;
  Engine::World m_World;
};

}  // namespace Halvora
