#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "foundation/records/PlayerData.h"

namespace Halvora {

/// The record's saved form. Amounts are brought into the range that reads back, and a shop that does not
/// know its slot yet is left out.
std::string WritePlayerData(const PlayerData& player);

/// Rebuilds a record over the loaded data tables; throws `Framework::JsonError` if it cannot be used, and
/// `MissingRow` if the tables lack the row of a shop or of its dish. A keeper that the tables do not know is
/// carried as it is stored, and an island without a shop in slot 0 gets the starting shop.
std::shared_ptr<PlayerData> ReadPlayerData(std::string_view text);

}  // namespace Halvora
