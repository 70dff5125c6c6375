/*
 * Puts the table, the row id and what needs the row into one message, as in "the Shop table has no
 * row 7", then logs it and has the preferences store keep its file.
 */
#include "foundation/records/MissingRow.h"

#include <fmt/core.h>

#include "platform/engine/host/Log.h"
#include "platform/engine/host/PreferencesStore.h"

namespace Halvora {

MissingRow::MissingRow(std::string_view table, int id, std::string_view neededBy)
    : std::runtime_error(fmt::format("the {} table has no row {}, which {} needs", table, id, neededBy)),
      m_Table(table),
      m_Id(id) {}

void StopStarting(const MissingRow& missing) {
  Engine::Log::Fault("The game cannot start: {}. The save is kept as it is; the {} table needs mending.",
                     missing.what(), missing.Table());
  Engine::PreferencesStore::Current().KeepFileAsItIs();
}

}  // namespace Halvora
