/*
 * Works out a shop's dish prices and upgrade costs from its Shop row and level. The row must be
 * set before any price is asked for, as it is used without a null check.
 */
#include "foundation/records/ShopData.h"

#include <cmath>

#include "foundation/records/Limits.h"
#include "foundation/startup/GameEntry.h"
#include "platform/framework/data/DataTableStore.h"

namespace Halvora {

ShopData::ShopData(const ShopConfig& cfg) : ShopDataBase(cfg) {
  if (Config()) UpdateCommodityConfig(Config()->CommodityId());
}

void ShopData::UpdateCommodityConfig(int commodityId) {
  commodityData->SetCommodityConfig(GameEntry::DataTable().GetDataRow<DRCommodity>(commodityId));
}

int ShopData::StyleIndex() const {
  return Config()->GetLevelStyle(level);
}

Money ShopData::GetLevelCommodityPrice(int lv, const CommodityData& dish) const {
  constexpr double PowerStepFactor = 5;
  // Whole steps only: with a step of 50, level 120 gives 2, so the price is multiplied by 120 and
  // by 25.
  const int powerSteps = lv / PowerStepLevelCount;
  return Money(dish.Price().Value() * Config()->MultiValue() * lv * std::pow(PowerStepFactor, powerSteps));
}

Money ShopData::GetLevelUpgradePrice(int lv) const {
  return Config()->BaseCost() * std::pow(static_cast<double>(Config()->Factor()), lv);
}

Money ShopData::GetUpgradePrice(int toLv) const {
  double total = 0;
  // From level 3 to 5 this adds the prices of reaching 4 and 5. A target at or below the present
  // level costs 0, and the sum stops once it is infinite.
  for (int lv = level; lv < toLv && std::isfinite(total); ++lv) total += GetLevelUpgradePrice(lv + 1).Value();
  return Money(total);
}

int ShopData::GetMaxUpgradeLevel(const Money& budget, float discount) const {
  // Returns the present level if not even the next step fits the budget.
  int reached = level;
  for (double total = 0; reached < HighestLevel; ++reached) {
    total += (GetLevelUpgradePrice(reached + 1) * discount).Value();
    const bool fits = std::isfinite(total) && total <= budget.Value();
    if (!fits) break;
  }
  return reached;
}

}  // namespace Halvora
