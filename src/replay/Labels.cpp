/*
 * Checks that the scene's text labels can be read, and drags the view to bring an object near the
 * middle. CheckLabels measures the labels once, through LabelsOnScreen, then compares those
 * rectangles with each other, the screen and the widgets over them. Both entry points need a main
 * camera and fail without one.
 */
#include "replay/Labels.h"

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/input/Pointer.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/render/SceneText.h"
#include "platform/engine/scene/World.h"
#include "replay/Checks.h"
#include "replay/Player.h"

namespace Halvora::Replay {

using namespace Engine;

namespace {

struct Label {
  SceneObject* object;
  Rect drawn;
};

// Rectangles that merely touch do not overlap: with a from x 0 to 10 and b from 10 to 20, 10 < 10
// is false.
bool Overlap(const Rect& a, const Rect& b) {
  return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Camera& ScreenCamera() {
  Camera* camera = Camera::Main();
  if (!camera) Fail("no camera draws the screen");
  return *camera;
}

/// The screen extent of the text's characters as the camera draws them; none if it draws nothing.
std::optional<Rect> DrawnOnScreen(SceneText& text, const Camera& camera) {
  DrawList list;
  text.AddTo(list, camera.Object().Rotation());
  std::optional<Rect> drawn;
  for (const DrawList::Item& item : list.Items()) {
    for (const Vec3& corner : item.positions) {
      const Vec2 point = camera.WorldToScreen(corner);
      // The first corner starts the rectangle; starting from a zero one would pull in the screen's
      // origin. Corners (30, 40) and (50, 20) give (30, 20) to (50, 40).
      drawn = drawn ? Rect{glm::min(drawn->min, point), glm::max(drawn->max, point)} : Rect{point, point};
    }
  }
  return drawn;
}

/// Every label that shows some part of itself on the screen.
std::vector<Label> LabelsOnScreen() {
  const Camera& camera = ScreenCamera();
  const Rect screen{Vec2(0), World::Current().ScreenSize()};
  std::vector<Label> labels;
  World::Current().Root().Walk(Among::Active, [&](SceneObject& object) {
    auto* text = object.Get<SceneText>();
    if (!text || !text->Enabled() || text->Content().empty() || !camera.Sees(object)) return;
    if (const auto drawn = DrawnOnScreen(*text, camera); drawn && Overlap(*drawn, screen))
      labels.push_back({&object, *drawn});
  });
  return labels;
}

std::string Name(const Label& label) {
  return fmt::format("'{}' (\"{}\" at ({:.0f}, {:.0f}) to ({:.0f}, {:.0f}))", label.object->Path(),
                     label.object->Get<SceneText>()->Content(), label.drawn.min.x, label.drawn.min.y,
                     label.drawn.max.x, label.drawn.max.y);
}

}  // namespace

void CheckLabels(const SceneObject* within) {
  constexpr float Inset = 2;
  const Rect screen{Vec2(0), World::Current().ScreenSize()};
  const std::vector<Label> labels = LabelsOnScreen();
  const auto checked = [within](const Label& label) { return !within || label.object->IsWithin(*within); };
  for (auto first = labels.begin(); first != labels.end(); ++first) {
    for (auto second = first + 1; second != labels.end(); ++second) {
      if ((checked(*first) || checked(*second)) && Overlap(first->drawn, second->drawn))
        Fail("{} overlaps {}", Name(*first), Name(*second));
    }
  }
  // With no object given, only overlaps are checked; the tests below need `within`.
  if (!within) return;
  for (const Label& label : labels) {
    if (!checked(label)) continue;
    const Rect& drawn = label.drawn;
    if (!screen.Contains(drawn.min) || !screen.Contains(drawn.max))
      Fail("{} runs past the screen's edge", Name(label));
    // Probing 2 inside the corners keeps a widget that only touches the label's edge from
    // counting. A label from (100, 50) to (180, 70) is probed from (102, 52) to (178, 68).
    const Vec2 low = drawn.min + Inset, high = drawn.max - Inset;
    for (const Vec2 point : {low, high, Vec2(low.x, high.y), Vec2(high.x, low.y), drawn.Center()}) {
      const SceneObject* cover = Pointer::Current().TargetAt(point);
      if (cover && cover->IsWidget()) Fail("{} lies under '{}'", Name(label), cover->Path());
    }
  }
}

void BringToMiddle(Player& player, SceneObject& object) {
  constexpr float Near = 40, Stride = 300;
  const Vec2 middle = World::Current().ScreenSize() / 2.0f;
  float lastDistance = std::numeric_limits<float>::infinity();
  for (int drag = 0; drag < 20; ++drag) {
    const Vec2 offset = middle - ScreenCamera().WorldToScreen(object.Position());
    const float distance = glm::length(offset);
    // Also stops once a drag has gained less than 1, as at the camera's limit; the infinite start
    // lets the first drag through.
    if (distance < Near || distance > lastDistance - 1) return;
    lastDistance = distance;
    // A drag is at most 300 long: an offset of 600 is halved, one of 200 is taken whole.
    player.Drag(middle, middle + offset * std::min(1.0f, Stride / distance));
    player.Wait(0.1);
  }
}

}  // namespace Halvora::Replay
