/*
 * Routes log lines through `Write`: to the innermost `Capture` if there is one, otherwise to the
 * open file, with faults going to the terminal too. `File` and `Capture` hook themselves into the
 * globals here on construction and unhook on destruction.
 */
#include "platform/engine/host/Log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>

#include <algorithm>
#include <array>
#include <iostream>
#include <optional>

namespace Engine::Log {
namespace {

// Follows the order of `Level`, whose number is the index in `Write`: `Fault` is 4 and becomes
// critical. A new level needs its entry here.
constexpr std::array FileLevels{spdlog::level::debug, spdlog::level::info, spdlog::level::warn,
                                spdlog::level::err, spdlog::level::critical};

std::optional<spdlog::logger> file;
Capture* capture = nullptr;
int faultCount = 0;

}  // namespace

void Write(Level level, std::string_view text) {
  // Counted before the capture is looked at, so captured faults count as well.
  if (level == Level::Fault) ++faultCount;
  if (capture) {
    capture->m_Lines.push_back({level, std::string(text)});
    return;
  }
  if (file) file->log(FileLevels[static_cast<std::size_t>(level)], text);
  if (level == Level::Fault) std::cerr << "halvora: " << text << '\n';
}

int FaultCount() {
  return faultCount;
}

File::File(const std::filesystem::path& path) {
  try {
    // The sink is built before `emplace` starts, so if it throws, `file` is left as it was.
    file.emplace("", std::make_shared<spdlog::sinks::rotating_file_sink_st>(path.string(), MaxBytes, 1));
  } catch (const spdlog::spdlog_ex& error) {
    Fault("Cannot keep a log: {}", error.what());
    return;
  }
  file->set_pattern("%Y-%m-%d %T.%e %-8l %v");
  // A spdlog logger starts at info, which would drop the debug lines.
  file->set_level(spdlog::level::debug);
  file->flush_on(spdlog::level::warn);
  // Writes straight to the terminal, since `Fault` would go through the failing file again.
  file->set_error_handler([reported = false](const std::string& reason) mutable {
    if (!std::exchange(reported, true)) std::cerr << "halvora: Cannot write the log: " << reason << '\n';
  });
}

File::~File() {
  file.reset();
}

Capture::Capture() : m_Previous(std::exchange(capture, this)) {}

Capture::~Capture() {
  capture = m_Previous;
}

bool Capture::Contains(std::string_view part) const {
  return std::ranges::any_of(m_Lines,
                             [&](const Line& line) { return line.Text.find(part) != line.Text.npos; });
}

bool Capture::Contains(Level level, std::string_view part) const {
  return std::ranges::any_of(m_Lines, [&](const Line& line) {
    return line.Level == level && line.Text.find(part) != line.Text.npos;
  });
}

std::vector<std::string> Capture::Faults() const {
  std::vector<std::string> faults;
  for (const Line& line : m_Lines) {
    if (line.Level == Level::Fault) faults.push_back(line.Text);
  }
  return faults;
}

}  // namespace Engine::Log
