/*
 * Fills a figure's three texts from cells 2 to 4.
 */
#include "foundation/tables/DRCharactor.h"

#include "foundation/tables/Cells.h"

void DRCharactor::Read(const Halvora::Cells& cells) {
  m_Name = cells.Text(2);
  m_AssetPath = cells.Text(3);
  m_SpriteId = cells.Text(4);
}
