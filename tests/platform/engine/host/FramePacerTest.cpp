/*
 * Simulates displays with made-up time points, so that no test has to wait for real time.
 */
#include "platform/engine/host/FramePacer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Engine {
namespace {

using namespace std::chrono_literals;
using TimePoint = FramePacer::Clock::time_point;

TEST(FramePacerTest, GivesSixtyFramesASecondOnFasterDisplays) {
  for (const int hertz : {60, 75, 120, 144}) {
    const auto refresh = std::chrono::nanoseconds(1s) / hertz;
    TimePoint now;
    FramePacer pacer(now);
    int frames = 0;
    for (; now < TimePoint(10s); ++frames) {
      now = std::max(now, pacer.NextFrameDue());
      pacer.BeginFrame(now);
      // Moves on to the display's next refresh, as waiting for vertical sync would; a time exactly
      // on a refresh still moves a whole one.
      now += refresh - now.time_since_epoch() % refresh;
    }
    EXPECT_NEAR(frames, 600, 2) << hertz;
  }
}

TEST(FramePacerTest, AStallIsNotFollowedByABurst) {
  FramePacer pacer(TimePoint{});
  pacer.BeginFrame(TimePoint{});
  EXPECT_FLOAT_EQ(pacer.BeginFrame(TimePoint(2s)), 2);
  // The next frame is due a full interval after the stall, not at once to catch up.
  EXPECT_GT(pacer.NextFrameDue(), TimePoint(2s + 16ms));
}

}  // namespace
}  // namespace Engine
