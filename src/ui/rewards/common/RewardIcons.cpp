#include "ui/rewards/common/RewardIcons.h"

#include "platform/engine/host/Random.h"
#include "platform/engine/scene/World.h"
#include "ui/core/flights/IconFlight.h"
#include "ui/core/flights/UIPools.h"

namespace RewardIcons {

namespace {
constexpr float FirstStep = 0.025f;
constexpr float StepGrowth = 0.003f;
}  // namespace

float Launch(UIPools* pool, const Engine::SceneObject& from, int count, int firstIndex) {
  if (pool) {
    int k = firstIndex;
    for (Engine::SceneObject* icon : pool->CreateItem(from, count)) {
      if (auto* flight = icon->Get<IconFlight>()) {
        flight->delaytime = FirstStep + StepGrowth * static_cast<float>(k);
        flight->Init();
      }
      ++k;
    }
  }
  return 1 / (FirstStep + StepGrowth * static_cast<float>(count)) * Engine::World::Current().FrameTime();
}

int GoldBarCount() {
  return Engine::Random::RangeInclusive(10, 14);
}

}  // namespace RewardIcons
