/*
 * Measures two costs of the interface layer: asking whether the HUD is on top, and flying a whole
 * burst of icons to their counter. Both benchmarks pass their work to one helper, which compares
 * the program-wide allocation count before and after each run of it and reports an error if it
 * grew. Loading, pool setup and warming up therefore have to happen before that helper is called.
 */
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "Allocations.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/FrameworkComponents.h"
#include "platform/framework/form/FormManager.h"
#include "ui/core/CoreComponents.h"
#include "ui/core/flights/IconFlight.h"
#include "ui/core/flights/UIPools.h"
#include "ui/core/forms/UIManager.h"

namespace {

using Engine::SceneObject;

/// A world with the form manager, over a folder of forms of its own.
class Screens {
 public:
  Screens() {
    std::filesystem::create_directories(m_Folder);
    Engine::Assets::Current().SetFolder(m_Folder);
    auto& registry = Engine::ComponentRegistry::Current();
    Engine::RegisterEngineComponents(registry);
    Framework::RegisterFrameworkComponents(registry);
    RegisterCoreComponents(registry);
    Engine::Templates::Current().InstantiateText(R"(
      <Object name="UI"><FormManager/><EventPool/><ResourceLoader/>
        <Object name="UIGroup" stretch="0 0 1 1"><FormGroup/><UGuiGroupHelper/></Object>
        <Object name="GuideGroup" stretch="0 0 1 1"><FormGroup depth="1"/><UGuiGroupHelper/></Object>
      </Object>)",
                                                 m_World.Root());
    m_World.RunFrame();
  }
  // This body runs before the members are destroyed, so the files are gone while the world still
  // stands.
  ~Screens() { std::filesystem::remove_all(m_Folder); }

  /// Opens a form of a plain template at that asset path.
  void Open(const std::string& asset, const char* group, bool visible = true) {
    // The template has to be on disk before the form is requested. The short run gives the form
    // time to load; one that is still absent by then is skipped without an error, and its
    // visibility is left as it was.
    const std::filesystem::path path = Engine::Assets::Current().Path(asset);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << R"(<Object stretch="0 0 1 1"><Canvas/><UGui/></Object>)";
    auto& forms = Framework::FrameworkComponent::Get<Framework::FormManager>();
    const int serialId = forms.OpenUIForm(asset, group);
    m_World.RunFor(0.05f);
    if (auto* form = forms.GetUIForm(serialId)) form->SetVisible(visible);
  }

  Engine::World& World() { return m_World; }

 private:
  // The process id keeps two runs at the same time from sharing, and deleting, each other's forms.
  const std::filesystem::path m_Folder =
      std::filesystem::temp_directory_path() / ("halvora-ui-benchmark-" + std::to_string(getpid()));
  Engine::Log::Capture m_Log;
  Engine::World m_World;
};

// Sums over all iterations instead of averaging, so a single allocation in any of them fails the
// benchmark. The count covers the whole program, not just this thread.
template <class Work>
void CountAllocations(benchmark::State& state, Work work) {
  long allocated = 0;
  for (auto _ : state) {
    const long before = Benchmarks::Allocations();
    work();
    allocated += Benchmarks::Allocations() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocated);
  if (allocated > 0) state.SkipWithError("it allocated");
}

/// Budget: 1 µs. The HUD, the guide and a hidden popup are loaded, so every form is looked at.
void MainTop(benchmark::State& state) {
  Screens screens;
  screens.Open("Assets/GameMain/UI/UI_Main/prefab/UI_Main.prefab", "UIGroup");
  screens.Open("Assets/GameMain/UI/UI_Guide/UI_Guide.prefab", "GuideGroup");
  screens.Open("Assets/GameMain/UI/Popup/Popup.prefab", "UIGroup", false);
  // Asking once before the count starts keeps whatever a first call sets up out of the
  // measurement.
  bool top = UIManager::MainTop();
  CountAllocations(state, [&] { benchmark::DoNotOptimize(top = UIManager::MainTop()); });
  // Checks the last answer, so that a quick result from a wrongly loaded screen does not pass as a
  // good time.
  if (!top) state.SkipWithError("the HUD should be on top");
}
BENCHMARK(MainTop)->Unit(benchmark::kNanosecond);

/// Budget: 2 ms for a burst of 15 money icons from the button to the counter, some 80 frames.
void IconBurst(benchmark::State& state) {
  Screens screens;
  Engine::World& world = screens.World();
  SceneObject& hud = Engine::Templates::Current().InstantiateText(R"(
    <Object name="Hud" stretch="0 0 1 1"><Canvas/>
      <Object name="Counter" anchor="0 1" at="200 -100" size="100 100"/>
      <Object name="Button" anchor="0.5 0" at="0 400" size="200 100"/>
      <Object name="Money"><UIPools/>
        <Object name="InUse" stretch="0 0 1 1"/>
        <Object name="Parked" stretch="0 0 1 1" active="false"/>
        <Object name="Icon" size="60 60" active="false"><Image/><Animation_money moveCurve="OutQuad"/></Object>
      </Object>
    </Object>)",
                                                                  world.Root());
  SceneObject& money = *hud.Find("Money");
  UIPools& pool = *money.Get<UIPools>();
  pool.InitPools(*money.Find("InUse"), *money.Find("Parked"), *money.Find("Icon"));
  FlyTargets::Current().moneyTarget = *hud.Find("Counter");
  const SceneObject& button = *hud.Find("Button");
  long frames = 0;
  // Staggers the icons by 0.003 s: with 15 of them the delays run from 0.028 to 0.070. Each delay
  // is set before Init is called, and frames run until the pool reports that nothing is playing,
  // so a burst never overlaps the next.
  const auto burst = [&] {
    float step = 0.028f;
    for (SceneObject* icon : pool.CreateItem(button, static_cast<int>(state.range()))) {
      IconFlight& flight = *icon->Get<IconFlight>();
      flight.delaytime = step;
      flight.Init();
      step += 0.003f;
    }
    while (pool.IsPlaying()) world.RunFrame(), ++frames;
  };
  // Three untimed bursts let storage that is kept for reuse grow first. Their frames are then
  // dropped, because the counter divides by the timed iterations alone: 320 frames over 4
  // iterations give 80.
  for (int i = 0; i < 3; ++i) burst();
  frames = 0;
  // The lambda is passed by value but captures by reference, so its copy still adds to the frames
  // counted here.
  CountAllocations(state, burst);
  state.counters["frames"] =
      benchmark::Counter(static_cast<double>(frames), benchmark::Counter::kAvgIterations);
}
BENCHMARK(IconBurst)->Arg(15)->Unit(benchmark::kMillisecond);

}  // namespace
