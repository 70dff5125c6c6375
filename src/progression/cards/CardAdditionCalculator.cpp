/*
 * Sums the cards' effects by dish for price lookups, while single-card bonuses read the cards live
 * through the kept pointer. Whoever changes a card's level therefore has to call `UpdateCards`
 * again.
 */
#include "progression/cards/CardAdditionCalculator.h"

#include <algorithm>

#include "foundation/records/CommodityData.h"

namespace Halvora {

void CardAdditionCalculator::UpdateCards(const std::vector<CardData>& cards) {
  m_Cards = &cards;
  commodityAdditions.clear();
  for (const CardData& card : cards) {
    if (card.Unlocked() || card.EffectCommodityId() > 0)
      commodityAdditions[card.EffectCommodityId()] += card.Unlocked() ? card.Effect() : 0;
  }
}

float CardAdditionCalculator::GetCardAddition(int cardId) const {
  const auto card = std::ranges::find(*m_Cards, cardId, &CardData::CardId);
  // The unlocked check matters: `Effect` of a shop discount card at level 0 is 0.9, not 0.
  return card != m_Cards->end() && card->Unlocked() ? card->Effect() : 0;
}

float CardAdditionCalculator::GetAddition(const CommodityData& commodityData) const {
  const auto found = commodityAdditions.find(commodityData.CommodityId());
  return found == commodityAdditions.end() ? 0 : found->second;
}

}  // namespace Halvora
