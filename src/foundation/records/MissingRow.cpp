#include "foundation/records/MissingRow.h"

#include <fmt/core.h>

namespace Halvora {

MissingRow::MissingRow(std::string_view table, int id, std::string_view neededBy)
    : std::runtime_error(fmt::format("the {} table has no row {}, which {} needs", table, id, neededBy)),
      m_Table(table),
      m_Id(id) {}

}  // namespace Halvora
