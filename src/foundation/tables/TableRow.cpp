/*
 * Splits a line into cells, takes the id, and leaves the other cells to the subclass's `Read`.
 */
#include "foundation/tables/TableRow.h"

#include "foundation/tables/Cells.h"

namespace Halvora {

void TableRow::ParseDataRow(std::string_view line) {
  const Cells cells = Split(line);
  m_Id = cells.Int(1);
  Read(cells);
}

Cells TableRow::Split(std::string_view line) const {
  return Cells(line);
}

}  // namespace Halvora
