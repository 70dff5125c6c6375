#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "FullIsland.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/Window.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/World.h"

namespace Engine {
namespace {

/// A lawn of 400 trees under the island's camera, at half the size of the game's screen.
void DrawGrove(benchmark::State& state) {
  const Window window("Grove", PixelSize{540, 960}, Window::Mode::Offscreen);
  World world;
  RegisterEngineComponents(ComponentRegistry::Current());
  const auto add = [&](const std::string& xml) { Templates::Current().InstantiateText(xml, world.Root()); };
  add("<Object at='35 53 -35' rotate='47 -45 0'><Camera orthoSize='30'/></Object>");
  add("<Object><Model shadow='false'><Box size='200 0.1 200'/></Model></Object>");
  for (int i = 0; i < 400; ++i) {
    add(
        fmt::format("<Object at='{} 0 {}'><Model><Cylinder height='3'/><Sphere at='0 2 0' "
                    "radius='1.5'/></Model></Object>",
                    i % 20 * 5 - 50, i / 20 * 5 - 50));
  }

  Renderer renderer;
  const auto draw = [&] {
    renderer.Draw({0, 0, 540, 960});
    // Reading the picture waits until the device has finished it.
    benchmark::DoNotOptimize(renderer.ReadPixels());
  };
  draw();
  for (auto _ : state) draw();
  state.counters["draw_calls"] = renderer.Stats().drawCalls;
  state.counters["triangles"] = renderer.Stats().triangles;
}
BENCHMARK(DrawGrove)->Unit(benchmark::kMillisecond)->UseRealTime();

/// Budget: 16 ms. The game's own screen at 540 x 960 over a full island with both boosts and the crowd of
/// the turbo, in its usual view; a frame of logic runs between two drawings, as in play.
void DrawFullIsland(benchmark::State& state) {
  const Window window("Island", PixelSize{540, 960}, Window::Mode::Offscreen);
  Benchmarks::FullIsland island;
  Renderer renderer;
  const auto draw = [&] {
    renderer.Draw({0, 0, 540, 960});
    benchmark::DoNotOptimize(renderer.ReadPixels());
  };
  // Long enough for the lasting models to be merged.
  for (int frame = 0; frame < 40; ++frame) {
    island.World().RunFrame();
    draw();
  }
  for (auto _ : state) {
    state.PauseTiming();
    island.World().RunFrame();
    state.ResumeTiming();
    draw();
  }
  state.counters["draw_calls"] = renderer.Stats().drawCalls;
  state.counters["triangles"] = renderer.Stats().triangles;
  state.counters["visitors"] = island.Game()->VisitorCount();
}
BENCHMARK(DrawFullIsland)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Engine
