#pragma once

#include <map>
#include <vector>

#include "progression/Additions.h"
#include "progression/cards/CardData.h"
#include "simulation/ship/IMortgageManagerAddition.h"

namespace Halvora {

/// Turns the cards' levels into bonuses. The cards must outlive it. The fixed bonuses follow the cards as
/// they are now; the dishes' bonuses follow them as they were at the last `UpdateCards`.
class CardAdditionCalculator final : public ICommodityPriceAddition,
                                     public IIslandProfitAddition,
                                     public Game::IMortgageManagerAddition,
                                     public IShopUpgradeDiscount,
                                     public IIslandUpgradeBeanAddition {
 public:
  explicit CardAdditionCalculator(const std::vector<CardData>& cards) { UpdateCards(cards); }

  /// Takes these cards and sums their effects again by dish.
  void UpdateCards(const std::vector<CardData>& cards);

  /// The card's effect, or 0 if it is locked or unknown.
  float GetCardAddition(int cardId) const;

  float GetAddition(const CommodityData& commodityData) const override;
  float GetProfitAddition(int /*islandId*/) const override { return GetCardAddition(CardIds::Profit); }
  float GetShopUpgradeDiscount() const override { return 1 - GetCardAddition(CardIds::ShopDiscount); }
  float GetIslandUpgradeBeanAddition(int /*islandId*/) const override {
    return GetCardAddition(CardIds::MagicBeans);
  }
  float GetCapacityAddition() const override { return GetCardAddition(CardIds::Ship); }
  float GetMoveSpeedAddition() const override { return GetCapacityAddition() > 0 ? 0.25f : 0; }

 private:
  const std::vector<CardData>* m_Cards;
  /// By dish id; cards without a dish sum under 0.
  std::map<int, float> commodityAdditions;
};

}  // namespace Halvora
