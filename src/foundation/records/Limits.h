#pragma once

namespace Halvora {

/// No shop, ship, keeper or card gets beyond this level: prices have left the range of numbers long before.
inline constexpr int HighestLevel = 1'000'000;

}  // namespace Halvora
