#include "progression/cards/CardAdditionCalculator.h"

#include <algorithm>

#include "foundation/records/CommodityData.h"

namespace Halvora {

float CardAdditionCalculator::GetCardAddition(int cardId) const {
  const auto card = std::ranges::find(m_Cards, cardId, &CardData::CardId);
  return card != m_Cards.end() && card->Unlocked() ? card->Effect() : 0;
}

float CardAdditionCalculator::GetAddition(const CommodityData& commodityData) const {
  const int dishId = commodityData.CommodityId();
  float total = 0;
  for (const CardData& card : m_Cards) {
    if (card.Unlocked() && card.EffectCommodityId() == dishId) total += card.Effect();
  }
  return total;
}

}  // namespace Halvora
