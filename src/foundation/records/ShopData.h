#pragma once

#include <memory>

#include "foundation/records/CommodityData.h"
#include "foundation/records/ShopDataBase.h"

namespace Halvora {

/// An open shop: its level, its till and its dish. Its prices are those before any bonus.
class ShopData final : public ShopDataBase {
 public:
  ShopData() = default;
  /// A shop that has its dish, but no slot or row yet.
  explicit ShopData(int commodityId) { UpdateCommodityConfig(commodityId); }
  /// A new shop in that slot, with the dish of the slot's row.
  explicit ShopData(const ShopConfig& cfg);

  void UpdateCommodityConfig(int commodityId);

  int Level() const { return level; }
  void SetLevel(int value) { level = value; }
  int StyleIndex() const;
  /// The levels gained since the dish price last rose fivefold.
  int PowerStep() const { return level % PowerStepLevelCount; }

  Money CommodityPrice() const { return GetCommodityPrice(*commodityData); }
  Money GetCommodityPrice(const CommodityData& dish) const { return GetLevelCommodityPrice(level, dish); }
  Money GetLevelCommodityPrice(int lv, const CommodityData& dish) const;
  /// Money per second.
  Money ProfitSpeed() const { return CommodityPrice() / commodityData->MakeTime(); }

  /// The price of the one step that reaches `lv`.
  Money GetLevelUpgradePrice(int lv) const;
  /// The price of all steps from the present level to `toLv`.
  Money GetUpgradePrice(int toLv) const;
  /// The highest level that the budget buys when each price is multiplied by `discount`.
  int GetMaxUpgradeLevel(const Money& budget, float discount) const;

  /// A shop read from the save is not new.
  void OnAfterDeserialize() override { IsNew = false; }

  int level = 1;
  /// The shop has just been opened; not saved.
  bool IsNew = false;
  /// The till.
  Money money;
  const std::shared_ptr<CommodityData> commodityData = std::make_shared<CommodityData>();
  /// The dish price rises fivefold every so many levels.
  int PowerStepLevelCount = 50;
};

}  // namespace Halvora
