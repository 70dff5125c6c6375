#pragma once

#include "foundation/amounts/Money.h"

/// The figures of the manager's ship. There is only one kind, so they come from no table.
class DRMortgageManager {
 public:
  int Id() const { return 1; }
  /// How much each level costs more than the one before.
  float Factor() const { return 1.045f; }
  float BaseSpeed() const { return 3.0f; }
  float BaseLoadSpeed() const { return 2.0f; }
  Halvora::Money BaseCost() const { return Halvora::Money(10); }
  Halvora::Money BaseCapacity() const { return Halvora::Money(60); }
};
