/*
 * Decides which graphics show, in what order, and which of them the pointer meets. Each request
 * walks the tree anew: FindCanvases looks for the outermost canvases, Collect gathers the graphics
 * below them with the sorting order, alpha and clip they inherit, and a sort puts higher orders
 * last. Painting reads that list forwards and TopGraphicAt backwards, so what is seen on top is
 * also asked first.
 */
#include "platform/engine/widgets/Canvas.h"

#include <algorithm>
#include <ranges>

#include "platform/engine/render/Roster.h"
#include "platform/engine/widgets/CanvasGroup.h"
#include "platform/engine/widgets/Clip.h"

namespace Engine {
namespace {

/// What an object's ancestors and its own behaviours decide for its graphics.
struct Surroundings {
  int sortingOrder = 0;
  float alpha = 1;
  std::optional<Rect> clip;
};

struct ShownGraphic {
  Graphic* graphic;
  Surroundings surroundings;
};

/// The world's service that puts the graphics of its canvases in the order that painting and the pointer
/// share.
class WidgetStack {
 public:
  static WidgetStack& Current() { return World::Current().Service<WidgetStack>(); }

  /// Bottom first; valid until the next call.
  std::span<const ShownGraphic> Graphics() {
    m_Graphics.clear();
    FindCanvases(World::Current().Root());
    // The sort must be stable, since graphics of equal order keep the tree order in which Collect
    // found them.
    std::ranges::stable_sort(m_Graphics, {},
                             [](const ShownGraphic& shown) { return shown.surroundings.sortingOrder; });
    return m_Graphics;
  }

 private:
  /// Stays out of the branches that hold no canvas, such as the whole 3D scene.
  void FindCanvases(const SceneObject& object) {
    if (std::ranges::none_of(Roster<Canvas>::Current(),
                             [&](const Canvas* canvas) { return canvas->Object().IsWithin(object); }))
      return;
    // Collect takes over the whole branch here, so canvases further down are met there and not
    // collected twice.
    if (const Canvas* canvas = object.Get<Canvas>()) return Collect(object, {canvas->SortingOrder()});
    for (const auto& child : object.Children()) FindCanvases(*child);
  }

  // Takes the surroundings by value, so what one branch changes never reaches its siblings.
  void Collect(const SceneObject& object, Surroundings surroundings) {
    if (!object.ActiveInTree()) return;
    if (const Canvas* canvas = object.Get<Canvas>()) {
      // A canvas that is not running hides its whole branch, nested canvases included.
      if (!canvas->IsRunning()) return;
      // Leaves out the clip, which frees the branch from outer clips, but keeps the inherited
      // alpha.
      if (canvas->OverridesSorting()) surroundings = {canvas->SortingOrder(), surroundings.alpha};
    }
    if (const auto* group = object.Get<CanvasGroup>(); group && group->IsRunning()) {
      surroundings.alpha *= group->Alpha();
    }
    if (const Clip* clip = object.Get<Clip>(); clip && clip->IsRunning()) {
      const Rect own = object.ScreenRect();
      const Rect outer = surroundings.clip.value_or(own);
      // Nested clips intersect: 0 to 10 inside 5 to 20 leaves 5 to 10.
      surroundings.clip = {glm::max(own.min, outer.min), glm::min(own.max, outer.max)};
    }
    for (const auto& behaviour : object.Behaviours()) {
      auto* graphic = dynamic_cast<Graphic*>(behaviour.get());
      if (graphic && graphic->IsRunning()) m_Graphics.push_back({graphic, surroundings});
    }
    for (const auto& child : object.Children()) Collect(*child, surroundings);
  }

  std::vector<ShownGraphic> m_Graphics;
};

bool Covers(const SceneObject& object, Vec2 screenPoint) {
  // Takes the point back into the object's own space, so rotated and scaled rectangles are tested
  // exactly. A scale of 0 has no inverse and covers nothing.
  const glm::mat2 toScreen(object.Matrix());
  return glm::determinant(toScreen) != 0 &&
         object.LocalRect().Contains(glm::inverse(toScreen) * (screenPoint - Vec2(object.Position())));
}

bool PassesFilters(const SceneObject& object, Vec2 screenPoint) {
  for (const auto& behaviour : object.Behaviours()) {
    const auto* filter = dynamic_cast<const RaycastFilter*>(behaviour.get());
    if (filter && behaviour->IsRunning() && !filter->IsRaycastLocationValid(screenPoint)) return false;
  }
  // Goes up to the root, so a filter on any ancestor can refuse the point.
  return !object.Parent() || PassesFilters(*object.Parent(), screenPoint);
}

}  // namespace

void Canvas::Declare(Fields& fields) {
  // An authored order also makes the canvas override the sorting.
  m_OverridesSorting |= fields.Field("order", m_SortingOrder);
}

void Canvas::OnEnable() {
  if (!Object().IsWidget()) Object().Stretch();
  Roster<Canvas>::Current().Join(*this);
}

void Canvas::OnDisable() {
  Roster<Canvas>::Current().Leave(*this);
}

void ListWidgets(DrawList& list) {
  for (const auto& [graphic, surroundings] : WidgetStack::Current().Graphics()) {
    // Skipped for painting only; the graphic stays in the list that the pointer searches.
    if (surroundings.alpha <= 0) continue;
    list.Add(graphic->Mesh(), graphic->Object().Matrix(), graphic->Tint() * Color{.a = surroundings.alpha},
             {graphic->ShownTexture(), surroundings.clip, graphic->Masking()});
  }
}

std::vector<Graphic*> StackedGraphics() {
  std::vector<Graphic*> graphics;
  for (const ShownGraphic& shown : WidgetStack::Current().Graphics()) graphics.push_back(shown.graphic);
  return graphics;
}

int SortingOrderAt(const SceneObject& object) {
  int order = 0;
  for (const SceneObject* at = &object; at; at = at->Parent()) {
    const Canvas* canvas = at->Get<Canvas>();
    if (!canvas) continue;
    if (canvas->OverridesSorting()) return canvas->SortingOrder();
    // Overwritten on the way up, so the outermost canvas wins: order 5 inside order 2 gives 2,
    // unless the inner one overrides.
    order = canvas->SortingOrder();
  }
  return order;
}

Graphic* TopGraphicAt(Vec2 screenPoint) {
  for (const auto& [graphic, surroundings] : WidgetStack::Current().Graphics() | std::views::reverse) {
    // A graphic that is passed over here lets the point through to the next one below.
    if (!graphic->TakesPointer() || (surroundings.clip && !surroundings.clip->Contains(screenPoint)))
      continue;
    const SceneObject& object = graphic->Object();
    if (Covers(object, screenPoint) && PassesFilters(object, screenPoint)) {
      return graphic;
    }
  }
  return nullptr;
}

}  // namespace Engine
