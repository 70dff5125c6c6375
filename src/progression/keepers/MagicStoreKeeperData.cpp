/*
 * Works out a keeper's prices and bonuses from its table row and a level. Costs scale with a
 * Fibonacci table and the favourite's factor with powers of three. No result is cached, so a level
 * change shows in the next call.
 */
#include "progression/keepers/MagicStoreKeeperData.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "foundation/startup/GameEntry.h"
#include "foundation/util/MathLib.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/LocalizationStore.h"

namespace Halvora {
namespace {

// `level + 2` must be an index inside the table.
std::int64_t FibonacciCost(int baseCost, int level) {
  return std::int64_t{baseCost} * Orvel::Math::MathLib::fibonacci[level + 2];
}

// 3,000,000,000 becomes 2,147,483,647, and -5 becomes 0.
int ToPrice(std::int64_t cost) {
  return static_cast<int>(std::clamp<std::int64_t>(cost, 0, std::numeric_limits<int>::max()));
}

}  // namespace

MagicStoreKeeperData::MagicStoreKeeperData(const DRMagicStoreKeeper& config, const DRCharactor* charactor,
                                           int level)
    : StoreKeeperData(charactor), m_Config(config) {
  m_Id = config.Id();
  m_Level = level;
}

std::string MagicStoreKeeperData::Name() const {
  return GameEntry::Localization().GetString(m_Config.Name());
}

const DRCommodity* MagicStoreKeeperData::FavoriteCommodity() const {
  const int id = FavoriteCommodityId();
  return id > 0 ? GameEntry::DataTable().GetDataRow<DRCommodity>(id) : nullptr;
}

int MagicStoreKeeperData::UpgradeCost() const {
  // Dividing before the clamp keeps a price exact while the tenfold cost overflows an int.
  return ToPrice(FibonacciCost(m_Config.UnlockCost() / 2, m_Level + 1) / 10);
}

int MagicStoreKeeperData::CalcUpgradeCost(int baseCost, int level) {
  return ToPrice(FibonacciCost(baseCost, level));
}

float MagicStoreKeeperData::CalcLevelAddition(const DRMagicStoreKeeper& config, int level) {
  return Orvel::Math::MathLib::fib2(level, config.BaseAdd(), config.LevelAdd());
}

float MagicStoreKeeperData::CalcLevelCommodityAddition(int level) {
  // Level 0 gives 1 and level 2 gives 9. From level 81 the power exceeds a float's range and is
  // cut to the largest finite value.
  return std::min(std::pow(3.0f, static_cast<float>(level)), std::numeric_limits<float>::max());
}

bool MagicStoreKeeperData::Upgrade() {
  ++m_Level;
  OnLevelUp.Emit(*this, 1);
  return true;
}

}  // namespace Halvora
