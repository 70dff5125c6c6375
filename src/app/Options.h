#pragma once

#include <filesystem>
#include <optional>

#include "platform/engine/host/ScreenFit.h"

namespace CLI {
class App;
}

namespace Halvora {

/// The command-line options that the game and the replay tool share.
struct Options {
  /// Empty for the game's folder among the user's data.
  std::filesystem::path saveDir;
  /// The folder that holds "GameMain"; empty for the one that came with the program.
  std::filesystem::path assets;
  std::optional<Engine::PixelSize> size;

  /// Adds --save-dir, --assets and --size, which parsing then stores here.
  void AddTo(CLI::App& commandLine);
};

}  // namespace Halvora
