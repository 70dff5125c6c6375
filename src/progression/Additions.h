#pragma once

namespace Halvora {

class CommodityData;

// The bonuses that prices read. An addition is a fraction: the price is multiplied by 1 + the addition.

/// A bonus to the price of every dish.
class IAddition {
 public:
  virtual ~IAddition() = default;
  virtual float Addition() const = 0;
};

/// A bonus to the price of one dish.
class ICommodityPriceAddition {
 public:
  virtual ~ICommodityPriceAddition() = default;
  virtual float GetAddition(const CommodityData& commodityData) const = 0;
};

/// A bonus to an island's dish prices and offline earnings.
class IIslandProfitAddition {
 public:
  virtual ~IIslandProfitAddition() = default;
  virtual float GetProfitAddition(int islandId) const = 0;
};

/// A bonus to the magic beans that a prestige gives.
class IIslandUpgradeBeanAddition {
 public:
  virtual ~IIslandUpgradeBeanAddition() = default;
  virtual float GetIslandUpgradeBeanAddition(int islandId) const = 0;
};

/// A cut in the shops' upgrade prices.
class IShopUpgradeDiscount {
 public:
  virtual ~IShopUpgradeDiscount() = default;
  /// The share of the price that is left to pay: 1 without a discount.
  virtual float GetShopUpgradeDiscount() const = 0;
};

}  // namespace Halvora
