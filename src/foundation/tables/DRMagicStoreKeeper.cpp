/*
 * Fills a keeper from cells 2 to 12 of its row, and finds a keeper by building slot.
 */
#include "foundation/tables/DRMagicStoreKeeper.h"

#include "foundation/tables/Cells.h"
#include "foundation/tables/Tables.h"

void DRMagicStoreKeeper::Read(const Halvora::Cells& cells) {
  m_IslandId = cells.Int(2);
  m_CharactorId = cells.Int(3);
  m_UnlockCost = cells.Int(4);
  m_BaseAdd = cells.Float(5);
  m_LevelAdd = cells.Float(6);
  m_Name = cells.Text(7);
  m_ShopIndex = cells.Int(8);
  m_FavoriteCommodityId = cells.Int(9);
  m_NameColor = cells.Text(10);
  m_FavColor = cells.Text(11);
  m_FavName = cells.Text(12);
}

// Searches by a test on the row instead of by id. `Table` throws before the table is loaded, so
// null means that no row has this slot.
const DRMagicStoreKeeper* DRMagicStoreKeeper::GetByShopIndex(int index) {
  return Halvora::Table<DRMagicStoreKeeper>().GetDataRow(
      [index](const DRMagicStoreKeeper& row) { return row.ShopIndex() == index; });
}
