#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <fstream>
#include <iostream>

#include "app/App.h"
#include "foundation/Constants.h"
#include "platform/engine/host/Random.h"
#include "platform/framework/data/SettingStore.h"
#include "replay/Commands.h"

namespace {

using namespace Halvora;

constexpr Engine::PixelSize UsualSize{540, 960};

const std::string GuideStepKey{Constant::DataSaveKey::GuideStep};

/// Null in a fixture without one.
Framework::SettingStore* Settings() {
  return Framework::FrameworkComponent::Find<Framework::SettingStore>();
}

/// Scripts play a returning player, who has read the first run's letter and finished the tutorial, unless
/// they begin with `first-run` or their save says otherwise.
void SkipIntro() {
  if (auto* settings = Settings(); settings && !settings->HasSetting(GuideStepKey))
    settings->SetInt(GuideStepKey, 5);
}

/// Stops at the first command that fails, and answers whether none did. `restart` quits the game, which
/// saves, and starts it again on the same save folder; `crash` ends it as a kill would, with no quit and so
/// no save, and starts it again on what the folder holds.
bool Play(std::optional<App>& app, const Options& options, Replay::Player& player, std::istream& script) {
  std::string line;
  for (int number = 1; std::getline(script, line); ++number) {
    try {
      if (line == "restart" || line == "crash") {
        if (line == "restart") app->World().Quit();
        app.reset();
        app.emplace(options);
        SkipIntro();
      } else if (line == "first-run") {
        if (auto* settings = Settings()) settings->RemoveSetting(GuideStepKey);
      } else {
        Replay::RunCommand(player, line);
      }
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
  std::optional<App> app(std::in_place, options);
  SkipIntro();
  Replay::Player player(clock, options.size.value_or(UsualSize));
  const bool succeeded = Play(app, options, player, file.is_open() ? file : std::cin);
  app->World().Quit();
  return succeeded ? 0 : 1;
} catch (const std::exception& error) {
  fmt::print(stderr, "{}\n", error.what());
  return 1;
}
