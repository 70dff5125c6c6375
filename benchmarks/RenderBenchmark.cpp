#include <benchmark/benchmark.h>
#include <fmt/core.h>

#include "FullIsland.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/Window.h"
#include "platform/engine/render/Renderer.h"
#include "platform/engine/scene/World.h"

#include <stdexcept>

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

/// The parts of the island's frame that can be left out in turn, to see what each costs.
enum class Stage { None, Shadows, GroundAndSea, Decor, Shops, People, AllMeshes };

/// The objects that hold a stage's models.
std::vector<SceneObject*> Holders(Stage stage) {
  SceneObject& root = World::Current().Root();
  const auto named = [&](std::string_view name) {
    SceneObject* found = root.Search(name, Among::All);
    if (!found) throw std::runtime_error(fmt::format("no object {} on the island", name));
    return found;
  };
  std::vector<SceneObject*> ground;
  for (const char* name : {"Ground", "Surf", "Shallows", "Sea", "Crests1", "Crests2"})
    ground.push_back(named(name));
  std::vector<SceneObject*> decor;
  for (const auto& child : named("Island")->Children())
    if (std::ranges::find(ground, child.get()) == ground.end()) decor.push_back(child.get());
  switch (stage) {
    case Stage::GroundAndSea:
      return ground;
    case Stage::Decor:
      return decor;
    case Stage::Shops:
      return {named("ShopGroup")};
    case Stage::People:
      return {named("VisitorGroup")};
    case Stage::AllMeshes:
      return {named("Island"),       named("IslandMap"),    named("DefaultGroup"), named("ShopGroup"),
              named("VisitorGroup"), named("EmotionGroup"), named("FoodGroup")};
    default:
      return {};
  }
}

/// Budget: 16 ms. The game's own screen at 540 x 960 over a full island with both boosts and the crowd of
/// the turbo, in its usual view; a frame of logic runs between two drawings, as in play. The argument leaves
/// out one stage of the drawing: compare each with the whole frame and with `DrawGrove` of the same run. The
/// island goes on playing without what is hidden.
void DrawFullIsland(benchmark::State& state) {
  const Window window("Island", PixelSize{540, 960}, Window::Mode::Offscreen);
  Benchmarks::FullIsland island;
  const auto stage = static_cast<Stage>(state.range(0));
  if (stage == Stage::Shadows)
    Templates::Current().InstantiateText("<Object rotate='52.95 24.44 0'><Sun shadows='false'/></Object>",
                                         island.World().Root());
  // What is left out stays hidden throughout, so that the lasting models are merged as usual.
  for (SceneObject* object : Holders(stage)) object->SetActive(false);
  Renderer renderer;
  const auto draw = [&] {
    renderer.Draw({0, 0, 540, 960});
    benchmark::DoNotOptimize(renderer.ReadPixels());
  };
  // Long enough for the lasting models to be merged, trimmed to what the view sees of them, and spared what
  // they hide of each other.
  for (int frame = 0; frame < 120; ++frame) {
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
BENCHMARK(DrawFullIsland)
    ->ArgName("without")
    ->DenseRange(0, static_cast<int>(Stage::AllMeshes))
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace
}  // namespace Engine
