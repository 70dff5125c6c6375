#include <benchmark/benchmark.h>

#include "FullIsland.h"
#include "foundation/GameComponents.h"
#include "foundation/records/IslandData.h"
#include "foundation/records/PlayerData.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/DateTime.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/host/PreferencesStore.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/FrameworkComponents.h"
#include "simulation/game/ShopGame.h"

namespace Halvora::Game {
namespace {

/// The whole game, played from the launch scene into play on a fresh island past the tutorial, with the HUD
/// and without drawing.
class Island {
 public:
  Island() {
    auto& registry = Engine::ComponentRegistry::Current();
    Engine::RegisterEngineComponents(registry);
    Framework::RegisterFrameworkComponents(registry);
    RegisterGameComponents(registry);
    Engine::Templates::Current().Instantiate("Assets/GameMain/Scenes/Launch.scene", m_World.Root());
    m_Preferences.SetInt("GuideStep", 5);
    for (int i = 0;
         i < 20 && !(ShopGame::CurrentGame && ShopGame::CurrentGame->State() == ShopGame::GameState::Play);
         ++i)
      m_World.RunFor(1);
    if (!ShopGame::CurrentGame) throw std::runtime_error("the island game did not start");
  }

  ShopGame& Game() const { return *ShopGame::CurrentGame; }
  Engine::World& World() { return m_World; }

  /// Opens every plot and lets the new shops appear.
  void OpenEveryShop() {
    Game().GetMoney().SetValue(1e30);
    for (int slot = 1; slot < ShopGame::SlotCount; ++slot) Game().UnlockShop(slot, CurrencyType::Money);
    m_World.RunFor(5);
  }

 private:
  Engine::Log::Capture m_Log;
  Engine::WallClock m_Clock{{2027, 1, 4, 9}};
  Engine::PreferencesStore m_Preferences;
  Engine::World m_World;
};

/// Budget: 50 µs.
void SearchFromEntryToExit(benchmark::State& state) {
  Island island;
  IslandMap& map = *island.Game().Map();
  const auto from = map.EnterMapNode()->GetPoint(), to = map.ExitNode()->GetPoint();
  size_t cells = 0;
  for (auto _ : state) {
    auto path = map.FindPath(from, to, nullptr, {IslandMap::MapNodeType::Out, IslandMap::MapNodeType::Road});
    cells = path ? path->size() : 0;
    benchmark::DoNotOptimize(path);
  }
  state.counters["cells"] = static_cast<double>(cells);
  if (cells == 0) state.SkipWithError("no path from the entry to the exit");
}
BENCHMARK(SearchFromEntryToExit)->Unit(benchmark::kMicrosecond);

/// Budget: 100 µs, so that an hour of play takes at most 22 s. Eight third-style shops, both boosts, the HUD,
/// and the crowd of the turbo.
void FrameOfAFullIslandWithBothBoosts(benchmark::State& state) {
  Benchmarks::FullIsland island;
  for (auto _ : state) island.World().RunFrame();
  state.counters["visitors"] = island.Game()->VisitorCount();
  state.counters["entities"] = island.Game()->LoadedEntityCount();
}
BENCHMARK(FrameOfAFullIslandWithBothBoosts)->Unit(benchmark::kMicrosecond);

/// Ten times the visitors may cost at most twelve times as much. The crowd arrives at once and is timed
/// while it walks to the shops.
void FrameWithCrowd(benchmark::State& state) {
  Island island;
  island.OpenEveryShop();
  for (int i = 0; i < state.range(); ++i) island.Game().CreateVisitor();
  island.World().RunFor(0.2f);
  for (auto _ : state) island.World().RunFrame();
  state.counters["visitors"] = island.Game().VisitorCount();
}
BENCHMARK(FrameWithCrowd)->Arg(30)->Arg(300)->Unit(benchmark::kMicrosecond)->Iterations(30);

}  // namespace
}  // namespace Halvora::Game
