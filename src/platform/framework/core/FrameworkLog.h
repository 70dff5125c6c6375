#pragma once

#include <string_view>

#include "platform/engine/host/Log.h"
#include "platform/framework/text/Format.h"

namespace Framework {

/// Writes to the log file; patterns are those of `Format`. Only `Fatal` also reaches the terminal, because
/// the game writes plain traces at every other level.
class FrameworkLog {
 public:
  template <class... Args>
  static void Debug(std::string_view pattern, const Args&... arguments) {
    Engine::Log::Write(Level::Debug, Line(pattern, arguments...));
  }

  template <class... Args>
  static void Info(std::string_view pattern, const Args&... arguments) {
    Engine::Log::Write(Level::Info, Line(pattern, arguments...));
  }

  template <class... Args>
  static void Warning(std::string_view pattern, const Args&... arguments) {
    Engine::Log::Write(Level::Warning, Line(pattern, arguments...));
  }

  template <class... Args>
  static void Error(std::string_view pattern, const Args&... arguments) {
    Engine::Log::Write(Level::Error, Line(pattern, arguments...));
  }

  template <class... Args>
  static void Fatal(std::string_view pattern, const Args&... arguments) {
    Engine::Log::Write(Level::Fault, Line(pattern, arguments...));
  }

 private:
  using Level = Engine::Log::Level;

  /// A text without arguments is no pattern: it may be JSON, full of braces.
  static std::string_view Line(std::string_view text) { return text; }

  template <class... Args>
  static std::string Line(std::string_view pattern, const Args&... arguments) {
    return Format(pattern, arguments...);
  }
};

}  // namespace Framework
