#pragma once

#include "platform/framework/core/PoolEventArgs.h"

namespace Halvora {

/// Fired once, when the island game first comes into play.
struct GameEventStart : Framework::PoolEventArgs {
  static int EventId() { return Framework::EventIdOf<GameEventStart>(); }
};

}  // namespace Halvora
