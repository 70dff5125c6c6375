#pragma once

#include "foundation/amounts/Coin.h"
#include "foundation/records/ShopDataBase.h"

namespace Halvora {

/// A building plot that has not been opened yet.
class ShopFieldData final : public ShopDataBase {
 public:
  explicit ShopFieldData(const ShopConfig& cfg) : ShopDataBase(cfg) {}

  /// One gold bar for each half hour that the plot costs at this income per second, and at least three.
  /// Without an income it is the largest integer.
  Coin UnlockCoinCost(const Money& profitSpeed) const;
};

}  // namespace Halvora
