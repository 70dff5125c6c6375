/*
 * Declares the shared command-line options on a CLI11 parser, whose callbacks write into the
 * Options object.
 */
#include "app/Options.h"

#include <CLI/CLI.hpp>
#include <sstream>

namespace Halvora {
namespace {

Engine::PixelSize ParseSize(const std::string& text) {
  constexpr int Smallest = 16;
  constexpr int Largest = 8192;
  Engine::PixelSize size;
  char separator = 0;
  std::istringstream input(text);
  input >> size.width >> separator >> size.height;
  const auto [shorter, longer] = std::minmax(size.width, size.height);
  // The height must end the text: 540x960 passes, while 540x960px stops short of the end and is
  // refused. Checking the shorter side against 16 and the longer against 8192 covers both sides.
  if (input.fail() || !input.eof() || separator != 'x' || shorter < Smallest || longer > Largest) {
    throw CLI::ValidationError("--size", "expected a size such as 540x960, with sides from 16 to 8192");
  }
  return size;
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
  const auto addFolder = [&](const char* name, std::filesystem::path& folder, const char* description) {
    // The callback keeps a reference to the member and runs during parsing, so the Options object
    // must stay in place until then.
    const auto store = [&folder](const std::string& text) { folder = text; };
    commandLine.add_option_function<std::string>(name, store, description)->type_name("DIR");
  };
  addFolder("--save-dir", saveDir, "The folder of the save and the log (default: the user's data folder)");
  addFolder("--assets", assets, "The folder that holds GameMain");

  const auto storeSize = [this](const std::string& text) { size = ParseSize(text); };
  commandLine.add_option_function<std::string>("--size", storeSize, "The window's size in pixels")
      ->type_name("WxH");
}

}  // namespace Halvora
