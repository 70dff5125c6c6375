#pragma once

#include <span>
#include <string>
#include <utility>
#include <vector>

#include "foundation/records/KeptEntry.h"
#include "platform/framework/core/FrameworkComponent.h"
#include "progression/cards/CardAdditionCalculator.h"
#include "progression/cards/CardData.h"

namespace Halvora {

/// The player's cards, one for each row of the Card table. It saves them on pause and at quit.
class CardComponent final : public Framework::FrameworkComponent {
 public:
  /// Needs the Card table. Stored cards that cannot be read are reported and start afresh; a stored card that
  /// the table does not know is reported and written back by every save as it came.
  void Load();
  /// Puts the cards in the settings, for the records' next write; does nothing before `Load`.
  void Save();

  /// In table order. Cards keep their addresses after `Load`.
  std::span<const CardData> GetCardList() const { return m_Cards; }
  /// Null if there is no such card.
  const CardData* GetCard(int cardId) const;
  const CardData* GetCardByCommodityId(int commodityId) const;
  bool CardCanUpgrade() const;

  /// Draws up to three cards at level 1, to be shown; they join the collection only through `AddCard`.
  std::vector<CardData> GetRandomCard(int num) const;
  /// Returns the card, or null if there is no such card.
  const CardData* AddCard(int cardId, int num);
  void UpgradeCard(int cardId);

  const CardAdditionCalculator& GetAdditionCalculator() const { return m_CardAdditionCalculator; }

 private:
  void OnApplicationPause(bool isPause) override;
  void OnQuit() override { Save(); }

  std::vector<CardData> m_Cards;
  /// The stored cards without a row.
  std::vector<KeptEntry> m_UnknownCards;
  bool m_Inited = false;
  CardAdditionCalculator m_CardAdditionCalculator{m_Cards};
};

}  // namespace Halvora
