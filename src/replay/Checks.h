#pragma once

#include <fmt/core.h>

#include <stdexcept>

namespace Halvora::Replay {

class Player;

/// Ends the command that runs, with the reason.
template <class... Args>
[[noreturn]] void Fail(fmt::format_string<Args...> format, Args&&... args) {
  throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

/// Fails unless the player's money, the shops' tills, the gold bars and the beans are all finite and not
/// negative.
void CheckBalances();

/// Leaves every open popup as a player would, through its way out or a tap beside it, until the HUD takes
/// taps again; fails naming what stays open or covers the HUD. Runs frames even when nothing is open.
void LeaveEveryScreen(Player& player);

}  // namespace Halvora::Replay
