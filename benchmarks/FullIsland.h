#pragma once

#include <nlohmann/json.hpp>

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "foundation/GameComponents.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/DateTime.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/host/PreferencesStore.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/FrameworkComponents.h"
#include "simulation/game/ShopGame.h"
#include "ui/core/forms/UIManager.h"

namespace Benchmarks {

/// The whole game in play, without drawing, on the save of full_island.py: eight third-style shops, the HUD,
/// both boosts running and the crowd that the visitor turbo brings. Its log goes to a file in the temporary
/// folder.
class FullIsland {
 public:
  FullIsland() {
    const nlohmann::json save = Save();
    for (const auto& [key, value] : save.items()) m_Preferences.SetString(key, value.get<std::string>());
    m_Preferences.SetInt("GuideStep", 5);
    auto& registry = Engine::ComponentRegistry::Current();
    Engine::RegisterEngineComponents(registry);
    Framework::RegisterFrameworkComponents(registry);
    Halvora::RegisterGameComponents(registry);
    Engine::Templates::Current().Instantiate("Assets/GameMain/Scenes/Launch.scene", m_World.Root());
    for (int i = 0; i < 200 && !(Game() && Game()->State() == ShopGame::GameState::Play && Game()->uiMain());
         ++i) {
      m_World.RunFor(0.1f);
    }
    if (!Game() || Game()->ShopCount() != ShopGame::SlotCount)
      throw std::runtime_error("the island did not open");
    // The absence of the start offers its earnings; the offer is turned down.
    m_World.RunFor(1);
    while (!UIManager::MainTop()) {
      UIManager::CloseTopUI();
      m_World.RunFor(0.5f);
    }
    Game()->visitorSolicitController().AddSolicitVisitorSpeedUpTime(1e6f);
    Game()->AddProfitDoubleTime(1e6f);
    m_World.RunFor(60);
  }

  using ShopGame = Halvora::Game::ShopGame;
  static ShopGame* Game() { return ShopGame::CurrentGame; }
  Engine::World& World() { return m_World; }

 private:
  static nlohmann::json Save() {
    const std::string command = "python3 " HALVORA_SOURCE_DIR "/benchmarks/full_island.py 100";
    const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
    if (!pipe) throw std::runtime_error("cannot run " + command);
    std::string text;
    char buffer[4096];
    while (const std::size_t read = std::fread(buffer, 1, sizeof buffer, pipe.get()))
      text.append(buffer, read);
    return nlohmann::json::parse(text);
  }

  // The game writes its log as it would when played, into a file of its own.
  Engine::Log::File m_Log{std::filesystem::temp_directory_path() /
                          ("halvora-benchmark-" + std::to_string(getpid()) + ".log")};
  Engine::WallClock m_Clock{{2027, 1, 4, 9}};
  Engine::PreferencesStore m_Preferences;
  Engine::World m_World;
};

}  // namespace Benchmarks
