#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/App.h"
#include "platform/engine/host/Random.h"
#include "replay/Commands.h"

namespace {

using namespace Halvora;

constexpr Engine::PixelSize UsualSize{540, 960};

/// Stops at the first command that fails, and answers whether none did.
bool Play(Replay::Player& player, std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      Replay::RunCommand(player, line);
    } catch (const std::exception& error) {
      fmt::print(stderr, "line {}: {}: {}\n", number, line, error.what());
      return false;
    }
  }
  return true;
}

}  // namespace

int main(int argc, char** argv) try {
  Options options;
  std::uint64_t seed = 1;
  std::string clockText, scriptPath;
  CLI::App commandLine("Plays Halvora from a script, with no window.");
  options.AddTo(commandLine);
  commandLine.add_option("--seed", seed, "Seeds the game's chance");
  commandLine.add_option("--clock", clockText, "The local time at the start, as 2027-01-04T09:00:00");
  commandLine.add_option("SCRIPT", scriptPath, "One command a line; - reads standard input")->required();
  CLI11_PARSE(commandLine, argc, argv);

  const auto start = clockText.empty() ? Engine::DateTime::Now() : Engine::DateTime::Parse(clockText);
  if (!start) throw std::runtime_error("--clock: '" + clockText + "' is not a time");
  std::ifstream file;
  if (scriptPath != "-") file.open(scriptPath);
  if (!file) throw std::runtime_error("Cannot read " + scriptPath);

  Engine::Random::Seed(seed);
  Engine::WallClock clock(*start);
  App app(options);
  Replay::Player player(clock, options.size.value_or(UsualSize));
  const bool succeeded = Play(player, file.is_open() ? file : std::cin);
  app.World().Quit();
  return succeeded ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
