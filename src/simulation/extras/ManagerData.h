#pragma once

#include <limits>

#include "foundation/amounts/Money.h"

namespace Halvora::Game {

/// What a `ManagerData` can do at its level.
struct ManagerAttribute {
  float MoveSpeed = 2;
  float CollectTime = 1;
  Money Capacity{static_cast<double>(std::numeric_limits<int>::max())};
};

/// A plain manager whose levels cost a fixed rate and change nothing; the island uses `MortgageManagerData`.
class ManagerData {
 public:
  struct UpgradeResult {
    bool IsOk = false;
    Money cost;
    int FromLevel = 0;
    int ToLevel = 0;
  };

  int Level() const { return m_Level; }
  const ManagerAttribute& Attribute() const { return m_Attribute; }
  static ManagerAttribute GetLevelAttribute(int /*level*/) { return {}; }

  static Money CalcUpgradeCost(int level) { return Money(level * 50'000.0); }
  static Money GetUpgradeCost(int toLevel) { return CalcUpgradeCost(toLevel); }

  /// Goes to that level if the budget covers its cost. It takes no money.
  UpgradeResult UpgradeLevel(const Money& budget, int level);
  /// The level that the budget reaches when levels are bought one by one.
  int GetMaxUpgradeLevel(const Money& budget) const;

 private:
  int m_Level = 0;
  ManagerAttribute m_Attribute;
};

}  // namespace Halvora::Game
