/*
 * Fills a dish from cells 2 to 9 of its row; cell 4 is passed over.
 */
#include "foundation/tables/DRCommodity.h"

#include "foundation/tables/Cells.h"

void DRCommodity::Read(const Halvora::Cells& cells) {
  m_Price = cells.Float(2);
  m_MakeTime = cells.Float(3);
  m_Name = cells.Text(5);
  m_AssetPath = cells.Text(6);
  m_UpgradeCost = Halvora::Money(cells.Double(7));
  m_SpriteId1 = cells.Text(8);
  m_SpriteId2 = cells.Text(9);
}
