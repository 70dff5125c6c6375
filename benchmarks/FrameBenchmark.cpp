#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "Allocations.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tween/Tweens.h"

namespace {

std::atomic<long> allocations = 0;

}  // namespace

long Benchmarks::Allocations() {
  return allocations;
}

// Replaces the program's allocator with one that counts.
[[gnu::noinline]] void* operator new(std::size_t size) {
  allocations.fetch_add(1, std::memory_order_relaxed);
  if (void* memory = std::malloc(size ? size : 1)) return memory;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* memory) noexcept {
  std::free(memory);
}
[[gnu::noinline]] void operator delete(void* memory, std::size_t) noexcept {
  std::free(memory);
}

namespace Engine {
namespace {

/// Times the frames of a world that has settled, and reports it as an error if they allocate.
void MeasureFrames(benchmark::State& state, World& world) {
  world.RunFor(0.1f);
  long allocated = 0;
  for (auto _ : state) {
    const long before = allocations;
    world.RunFrame();
    allocated += allocations - before;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
  if (allocated > 0) state.SkipWithError("a frame allocated");
}

/// Budget: 20 µs. Each object has a behaviour, and every tenth a paused tween.
void IdleObjects(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(); ++i) {
    SceneBehaviour& behaviour = world.Root().CreateChild("idle").Add<SceneBehaviour>();
    if (i % 10 == 0) MoveY(behaviour, 1, 1).Pause();
  }
  MeasureFrames(state, world);
}
BENCHMARK(IdleObjects)->Arg(10'000)->Unit(benchmark::kMicrosecond);

/// Budget: 100 µs.
void TweenedObjects(benchmark::State& state) {
  World world;
  for (int i = 0; i < state.range(); ++i) {
    SceneObject& object = world.Root().CreateChild("tweened");
    const float seconds = 0.5f + i * 0.001f;
    const Tween tween = i % 3 == 0   ? MoveTo(object, Vec3(i), seconds)
                        : i % 3 == 1 ? ScaleTo(object, 2, seconds)
                                     : RotateTo(object, {0, 90, 0}, seconds);
    tween.SetLoops(Tween::Forever, Loop::BackAndForth);
  }
  MeasureFrames(state, world);
}
BENCHMARK(TweenedObjects)->Arg(1'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
