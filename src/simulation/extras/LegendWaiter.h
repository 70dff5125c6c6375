#pragma once

#include <string>
#include <vector>

/// A waiter of legend, of an early design: each level adds 50 to the profile. No code uses it.
struct LegendWaiter {
  int level = 0;
  std::string name = "传奇服务员";
  std::string spriteName;
  int profileAdd() const { return level * 50; }
};

struct LegendWaiterTeam {
  std::vector<LegendWaiter> waiters;
};
