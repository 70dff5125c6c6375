#pragma once

#include <string>

#include "foundation/tables/TableRow.h"

namespace Halvora {

enum class CardType { Profit, CommodityPrice, FreeTax, ManagerAddition };

}  // namespace Halvora

/// A card that comes out of treasure boxes.
class DRCard final : public Halvora::TableRow {
 public:
  int IslandId() const { return m_IslandId; }
  Halvora::CardType CardType() const { return m_CardType; }
  /// This and `Desc` are dictionary keys.
  const std::string& Title() const { return m_Title; }
  const std::string& Desc() const { return m_Desc; }
  /// The effect of one level, as a fraction.
  float Value() const { return m_Value; }
  /// From 0 to 2.
  int Rare() const { return m_Rare; }
  /// The dish whose price the card raises, or 0.
  int CommodityId() const { return m_CommodityId; }
  const std::string& SpriteId() const { return m_SpriteId; }
  /// All cards are equally likely in a draw.
  int Weight() const { return 100; }

 private:
  void Read(const Halvora::Cells& cells) override;

  int m_IslandId = 0;
  Halvora::CardType m_CardType{};
  std::string m_Title;
  std::string m_Desc;
  float m_Value = 0;
  int m_Rare = 0;
  int m_CommodityId = 0;
  std::string m_SpriteId;
};
