/*
 * Takes the asset path from cell 2, which must exist but may be empty.
 */
#include "foundation/tables/DRAudio.h"

#include "foundation/tables/Cells.h"

void DRAudio::Read(const Halvora::Cells& cells) {
  m_AssetPath = cells.Text(2);
}
