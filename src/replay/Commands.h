#pragma once

#include <string_view>

#include "replay/Player.h"

namespace Halvora::Replay {

/// Carries out one line of a script, and throws the reason if it fails.
void RunCommand(Player& player, std::string_view line);

}  // namespace Halvora::Replay
