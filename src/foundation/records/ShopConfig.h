#pragma once

#include <string>

#include "platform/engine/scene/Math.h"

namespace Halvora {

/// One building slot of the island's map: where it lies and which shop belongs there.
struct ShopConfig {
  int shopIndex = 0;
  Engine::Vec3 position{0};
  Engine::Quat rotation{1, 0, 0, 0};
  Engine::Vec3 size{0};
  /// An id of the Shop table.
  int shopId = 0;

  std::string ToString() const { return "[ShopData]\nshopIndex:" + std::to_string(shopIndex) + "\n"; }
};

}  // namespace Halvora
