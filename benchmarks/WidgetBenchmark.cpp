/*
 * Times how long it takes to list the widgets of a still screen of 200 panels, each with an image
 * and a text, into a draw list.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/render/DrawList.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Canvas.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"

namespace Engine {
namespace {

/// A crowded screen on which nothing changes: 200 labelled panels.
void ListingWidgets(benchmark::State& state) {
  World world;
  SceneObject& screen = world.Root().CreateChild("Screen");
  screen.Add<Canvas>();
  for (int i = 0; i < 200; ++i) {
    SceneObject& panel = screen.CreateChild("Panel");
    panel.SetAnchors({.size = {300, 96}});
    panel.Add<Image>();
    panel.Add<Text>().SetContent("123.45K");
  }
  DrawList list;
  for (auto _ : state) {
    // Emptying the list first keeps passes from piling up, so the quads counted after the loop are
    // those of one pass.
    list.Clear();
    ListWidgets(list);
  }
  state.counters["quads"] = static_cast<double>(list.Items().size());
}
BENCHMARK(ListingWidgets)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace Engine
