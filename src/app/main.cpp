#include <CLI/CLI.hpp>
#include <cstdlib>

#include "app/App.h"
#include "platform/engine/audio/Audio.h"
#include "platform/engine/host/MainLoop.h"

namespace {

/// Runs a part of the program and gives its exit status; what it throws becomes one line on the terminal.
int Reporting(const auto& part) {
  try {
    return part();
  } catch (const std::exception& error) {
    Engine::Log::Fault("{}", error.what());
    return EXIT_FAILURE;
  }
}

int Play(const Halvora::Options& options) {
  Halvora::App app(options);
  Engine::Window window("Halvora", options.size);
  Engine::Audio::Current().OpenDevice();
  Engine::MainLoop loop(app.World(), window);
  const int status = Reporting([&] {
    loop.Run();
    return EXIT_SUCCESS;
  });
  // Quitting saves, so a fault in a frame does not take the player's progress with it.
  app.World().Quit();
  return status;
}

}  // namespace

int main(int argc, char** argv) {
  Halvora::Options options;
  CLI::App commandLine("Halvora, an idle shop game on a small island");
  options.AddTo(commandLine);
  CLI11_PARSE(commandLine, argc, argv);
  return Reporting([&] { return Play(options); });
}
