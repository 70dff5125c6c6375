/*
 * Prices a plot in gold bars by the half hours of profit it costs: 9000 at 2 per second is 2.5, so
 * 3, unless the minimum is higher.
 */
#include "foundation/records/ShopFieldData.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/Constants.h"

namespace Halvora {

Coin ShopFieldData::UnlockCoinCost(const Money& profitSpeed) const {
  constexpr double SecondsPerCoin = 1800;
  if (!(profitSpeed > 0)) return Coin(std::numeric_limits<int>::max());
  const float halfHours = UnlockCost() / (profitSpeed * SecondsPerCoin);
  return Coin(std::max(Engine::Saturate(std::ceil(halfHours)), Constant::GameConfig::UnlockShopCoinMin));
}

}  // namespace Halvora
