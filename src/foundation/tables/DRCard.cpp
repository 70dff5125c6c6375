/*
 * Fills a card from cells 2 to 9; of its numbers only the dish in cell 8 may be left empty.
 */
#include "foundation/tables/DRCard.h"

#include "foundation/tables/Cells.h"

void DRCard::Read(const Halvora::Cells& cells) {
  m_IslandId = cells.Int(2);
  m_CardType = static_cast<Halvora::CardType>(cells.Int(3));
  m_Title = cells.Text(4);
  m_Desc = cells.Text(5);
  m_Value = cells.Float(6);
  m_Rare = cells.Int(7);
  m_CommodityId = cells.OptionalInt(8);
  m_SpriteId = cells.Text(9);
}
