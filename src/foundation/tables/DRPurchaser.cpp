/*
 * Fills a gift or an offer from its row; cells 3, 8 and 9 are passed over. The income total is not
 * read here: `SetMoney` works it out later.
 */
#include "foundation/tables/DRPurchaser.h"

#include "foundation/tables/Cells.h"

void DRPurchaser::Read(const Halvora::Cells& cells) {
  m_Market = cells.Int(2);
  m_Name = cells.Text(4);
  // The cell holds a number, and one above 0 marks a package.
  m_IsPackage = cells.IntOrZero(5) > 0;
  m_SpriteId = cells.Text(6);
  m_Type = cells.Int(7);
  m_Coin = cells.IntOrZero(10);
  m_Money = cells.IntOrZero(11);
  m_Baoxiang = cells.IntOrZero(12);
  m_Adtimes = cells.Int(13);
  m_Adcoin = cells.Int(14);
  m_Preferential = cells.Text(15);
  m_Limit = cells.OptionalInt(16);
  m_Expire = cells.OptionalInt(17);
}
