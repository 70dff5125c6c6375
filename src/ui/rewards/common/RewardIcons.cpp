/*
 * Starts a burst of icons from a pool and works out how long the matching credit should wait, so
 * that the counter changes in time with the flight.
 */
#include "ui/rewards/common/RewardIcons.h"

#include "platform/engine/host/Random.h"
#include "platform/engine/scene/World.h"
#include "ui/main/UI_Main.h"

namespace RewardIcons {

namespace {
constexpr float FirstStep = 0.025f;
constexpr float StepGrowth = 0.003f;
}  // namespace

float Launch(UIPools* pool, const Engine::SceneObject& from, int count, int firstIndex) {
  if (pool)
    UI_Main::LaunchIcons(*pool, from, count, FirstStep + StepGrowth * static_cast<float>(firstIndex - 1));
  // For 10 icons the step is 0.025 + 0.03 = 0.055, so the delay is about 18.2 frames, or 0.3
  // seconds at 60 frames a second.
  return 1 / (FirstStep + StepGrowth * static_cast<float>(count)) * Engine::World::Current().FrameTime();
}

int GoldBarCount() {
  return Engine::Random::RangeInclusive(10, 14);
}

}  // namespace RewardIcons
