/*
 * Checks that the manager runs enabled schedules, ignores a double registration and holds no
 * ownership.
 */
#include "simulation/schedule/ScheduleManager.h"

#include <gtest/gtest.h>

namespace Halvora::Game {
namespace {

struct Timer final : ISchedule {
  bool IsEnabled() const override { return Enabled; }
  void CheckSchedule() override { ++Checks; }

  bool Enabled = true;
  int Checks = 0;
};

TEST(ScheduleManager, ChecksEachEnabledScheduleOnceAndKeepsNoneAlive) {
  const auto timer = std::make_shared<Timer>();
  auto shortLived = std::make_shared<Timer>();
  ScheduleManager manager;
  manager.Register(shortLived);
  manager.Register(timer);
  manager.Register(timer);
  // Still a single owner after registering, so the manager does not keep it alive.
  EXPECT_EQ(shortLived.use_count(), 1);
  shortLived.reset();

  manager.CheckAll();
  timer->Enabled = false;
  manager.CheckAll();
  timer->Enabled = true;
  manager.UnRegister(*timer);
  manager.CheckAll();
  // Only the first round counts: the timer is disabled in the second and unregistered before the
  // third.
  EXPECT_EQ(timer->Checks, 1);
}

}  // namespace
}  // namespace Halvora::Game
