#pragma once

#include <memory>

#include "foundation/records/CommodityData.h"
#include "simulation/entity/EntityData.h"

namespace Halvora::Game {

/// A dish's research as show data, of an early design; no code uses it.
struct Commodity : EntityData {
  std::shared_ptr<CommodityData> data;
  const CommodityData& Config() const { return *data; }
  /// Pays the next step through the island game and starts it; false when it cannot start or is not paid.
  bool Upgrade();
};

}  // namespace Halvora::Game
