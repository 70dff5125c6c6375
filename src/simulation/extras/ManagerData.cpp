/*
 * Works out which manager levels a budget covers, without touching the budget itself.
 */
#include "simulation/extras/ManagerData.h"

#include <utility>

#include "foundation/records/Limits.h"

namespace Halvora::Game {

ManagerData::UpgradeResult ManagerData::UpgradeLevel(const Money& budget, int level) {
  const Money cost = GetUpgradeCost(level);
  if (budget < cost) return {};
  m_Attribute = GetLevelAttribute(level);
  // `exchange` stores the new level and yields the old one for `FromLevel`.
  return {.IsOk = true, .cost = cost, .FromLevel = std::exchange(m_Level, level), .ToLevel = level};
}

int ManagerData::GetMaxUpgradeLevel(const Money& budget) const {
  int reached = m_Level;
  // From level 0, a budget of 150,000 pays 50,000 and 100,000 and reaches level 2; 120,000 falls
  // short at the second and stays at 1.
  for (double left = budget.Value(); left > 0 && reached < HighestLevel; ++reached) {
    left -= CalcUpgradeCost(reached + 1).Value();
    if (left < 0) break;
  }
  return reached;
}

}  // namespace Halvora::Game
