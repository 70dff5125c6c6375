#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "FullIsland.h"
#include "platform/engine/host/Window.h"
#include "platform/engine/render/Renderer.h"
#include "platform/framework/core/FrameworkComponent.h"
#include "platform/framework/form/FormManager.h"
#include "ui/main/UI_Main.h"

namespace Benchmarks {
namespace {

using Clock = std::chrono::steady_clock;

/// How many forms are loaded, the HUD's among them.
int LoadedForms() {
  std::vector<Framework::FormBehaviour*> forms;
  Framework::FrameworkComponent::Get<Framework::FormManager>().GetAllLoadedUIForms(forms);
  return static_cast<int>(forms.size());
}

/// Budget: 50 ms for each. Every screen that the HUD opens, each for the first time in one game, at 540 x 960
/// on the software renderer: from the press to the end of the first frame that draws it, and of that the
/// logic alone (`_logic`); `drawn_frame` is a frame of the HUD over the island, for comparison. In ms.
void FirstOpeningOfEachScreen(benchmark::State& state) {
  const Engine::Window window("Screens", Engine::PixelSize{540, 960}, Engine::Window::Mode::Offscreen);
  FullIsland island;
  Engine::Renderer renderer;
  double logic = 0;
  const auto frame = [&] {
    const auto start = Clock::now();
    island.World().RunFrame();
    logic += std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    renderer.Draw({0, 0, 540, 960});
    benchmark::DoNotOptimize(renderer.ReadPixels());
  };
  frame();
  const auto usual = Clock::now();
  frame();
  state.counters["drawn_frame"] = std::chrono::duration<double, std::milli>(Clock::now() - usual).count();
  const std::vector<std::pair<const char*, void (UI_Main::*)()>> screens{
      {"setting", &UI_Main::OpenSetting},
      {"promotion", &UI_Main::OpenQuanchangchuxiao},
      {"ship", &UI_Main::OpenChaojijingjiren},
      {"tasks", &UI_Main::OpenTask},
      {"cards", &UI_Main::OpenCard},
      {"store", &UI_Main::OpenShop},
      {"keepers", &UI_Main::OpenMagic},
      {"map", &UI_Main::OpenMap},
      {"gift", &UI_Main::OpenGift},
      {"shop_detail", &UI_Main::OpenShopInfo}};
  for (auto _ : state) {
    double slowest = 0;
    for (const auto& [name, open] : screens) {
      const int before = LoadedForms();
      const auto start = Clock::now();
      logic = 0;
      (UI_Main::inst->*open)();
      int frames = 0;
      while (LoadedForms() == before && frames < 60) frame(), ++frames;
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (frames == 60) state.SkipWithError("a screen did not open");
      state.counters[name] = ms;
      state.counters[std::string(name) + "_logic"] = logic;
      slowest = std::max(slowest, ms);
      for (int tries = 0; tries < 10 && LoadedForms() > before; ++tries) {
        UIManager::CloseTopUI();
        for (int i = 0; i < 30; ++i) frame();
      }
    }
    state.counters["slowest"] = slowest;
  }
}
BENCHMARK(FirstOpeningOfEachScreen)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace Benchmarks
