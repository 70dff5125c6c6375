#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/host/DateTime.h"

namespace Halvora::StoredTime {

/// A wall-clock time as the settings keep it: its ticks in decimal digits. Any other text gives nothing.
std::optional<Engine::DateTime> Parse(std::string_view text);
std::string Text(Engine::DateTime time);

}  // namespace Halvora::StoredTime
