#pragma once

#include <stdexcept>

#include "foundation/startup/GameEntry.h"
#include "platform/framework/data/DataTableStore.h"

namespace Halvora {

/// The table of that row class. Throws `std::logic_error` before it is loaded.
template <class TRow>
const Framework::DataTable<TRow>& Table() {
  const auto* table = GameEntry::DataTable().GetDataTable<TRow>();
  if (!table) throw std::logic_error("A data table was read before it was loaded.");
  return *table;
}

/// The row with that id, or null.
template <class TRow>
const TRow* FindRow(int id) {
  return GameEntry::DataTable().GetDataRow<TRow>(id);
}

}  // namespace Halvora
