#pragma once

#include <string_view>

#include "replay/Player.h"

namespace Halvora::Replay {

/// Plays the island with a simple simulated player until a measure of its progress reaches `amount`, and
/// fails unless that happens between `from` and `to` seconds of island time (game time since the game
/// started or since the last island upgrade). The player draws nothing and taps nothing: it calls what the
/// screens' buttons call, buys whatever pays back its price soonest, saves for the next plot once its price
/// is near, never watches a video, and takes free boxes, task rewards, card levels and keepers when they pay.
/// Measures: `shops` owned, `beans` an island upgrade would give, and what it has bought on this island:
/// `research` steps, `boxes` of cards, `keepers` levels, `ship` levels. Each purchase other than a shop level
/// is printed with what it earns, and each goal reached with the island's figures.
void PlayPace(Player& player, std::string_view measure, double amount, double from, double to);

/// The island upgrade, as the magic screen's button does it, once the game has rebuilt the island.
void UpgradeIslandForPace(Player& player);

}  // namespace Halvora::Replay
