#pragma once

#include <fmt/core.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Traces of any level, errors included, go to the log file only. A fault, which is something that someone
/// has to mend, reaches the terminal as well.
namespace Engine::Log {

enum class Level { Debug, Info, Warning, Error, Fault };

void Write(Level level, std::string_view text);

template <class... Args>
void Debug(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Fault(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Fault, fmt::format(format, std::forward<Args>(args)...));
}

/// How many faults this process has reported.
int FaultCount();

/// Keeps the log in a file for as long as it lives. A full file is set aside in place of the one before it.
class File {
 public:
  static constexpr std::size_t MaxBytes = 1 << 20;

  /// A file that cannot be opened is a fault, and the game goes on without one.
  explicit File(const std::filesystem::path& path);
  ~File();
  File(const File&) = delete;
  File& operator=(const File&) = delete;
};

/// Collects the log in place of the file and the terminal for as long as it lives.
class Capture {
 public:
  struct Line {
    Log::Level Level;
    std::string Text;
  };

  Capture();
  ~Capture();
  Capture(const Capture&) = delete;
  Capture& operator=(const Capture&) = delete;

  const std::vector<Line>& Lines() const { return m_Lines; }
  bool Contains(std::string_view part) const;
  bool Contains(Level level, std::string_view part) const;
  std::vector<std::string> Faults() const;

 private:
  friend void Write(Level level, std::string_view text);

  std::vector<Line> m_Lines;
  Capture* m_Previous;
};

}  // namespace Engine::Log
