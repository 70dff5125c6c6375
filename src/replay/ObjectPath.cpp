/*
 * Finds objects of the current world by a written path and tells what a player could see of them
 * or do to them. FindActive turns the path into an object; the other functions take such an object
 * and read its place, its text or its operations, and nothing is kept between calls. TapPlace
 * starts from ScreenPlace, then asks the pointer what really lies at that point.
 */
#include "replay/ObjectPath.h"

#include <algorithm>

#include "platform/engine/input/BoxCollider.h"
#include "platform/engine/input/Pointer.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/SceneText.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Text.h"

namespace Halvora::Replay {

using namespace Engine;

namespace {

// Compares the whole operation name, so a part of one finds nothing; a button bound to several
// operations is found by each.
SceneObject* FindBound(SceneObject& under, std::string_view operation) {
  for (Button* button : under.AllBelow<Button>(Among::Active)) {
    if (std::ranges::count(button->ClickBinding().Operations(), operation)) return &button->Object();
  }
  return nullptr;
}

/// The active object at the path below `under`, where the name "*" stands for any active child; the first
/// such object in the tree's order.
SceneObject* FindBelow(SceneObject& under, std::string_view path) {
  // Every name has been matched, which ends the recursion.
  if (path.empty()) return &under;
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  // Without the test for npos, npos + 1 would wrap to 0 and the last name would be sought again
  // below itself.
  const std::string_view rest = slash == path.npos ? "" : path.substr(slash + 1);
  for (const auto& child : under.Children()) {
    if (!child->ActiveInTree() || (name != "*" && child->Name() != name)) continue;
    if (SceneObject* found = FindBelow(*child, rest)) return found;
  }
  return nullptr;
}

}  // namespace

SceneObject* FindActive(std::string_view path) {
  const size_t colon = path.find(':');
  const std::string_view names = path.substr(0, colon);
  const size_t slash = names.find('/');

  SceneObject* found = nullptr;
  World::Current().Root().Walk(Among::Active, [&](SceneObject& first) {
    // The callback cannot end the walk, so the test of `found` keeps later matches from replacing
    // the first.
    if (found || first.Name() != names.substr(0, slash)) return;
    SceneObject* last = slash == names.npos ? &first : FindBelow(first, names.substr(slash + 1));
    // "Shop/List:Buy" finds Shop, then List below it, then a button bound to Buy. If the last step
    // fails, `found` stays null and the walk tries the next object named Shop.
    if (last && last->ActiveInTree())
      found = colon == path.npos ? last : FindBound(*last, path.substr(colon + 1));
  });
  return found;
}

std::optional<Vec2> ScreenPlace(SceneObject& object) {
  if (object.IsWidget()) return object.ScreenRect().Center();
  const Camera* camera = Camera::Main();
  if (!camera) return std::nullopt;
  // The collider may belong to an object further down, so its own object converts its centre to
  // world space.
  const auto* collider = object.GetBelow<BoxCollider>(Among::Active);
  return camera->WorldToScreen(collider ? collider->Object().ToWorld(collider->Center()) : object.Position());
}

std::variant<Vec2, std::string> TapPlace(SceneObject& object) {
  const auto place = ScreenPlace(object);
  if (!place || !Rect{Vec2(0), World::Current().ScreenSize()}.Contains(*place)) return "is off screen";
  const SceneObject* target = Pointer::Current().TargetAt(*place);
  if (!target) return "takes no tap";
  const bool passesOn = object.IsWithin(*target) && (!target->IsWidget() || target->Get<PointerHandler>());
  // A hit on something inside the object counts too, such as a picture within a button.
  if (!target->IsWithin(object) && !passesOn) return "is covered by '" + target->Path() + "'";
  return *place;
}

std::optional<Rect> DrawnRect(SceneObject& object) {
  if (!object.IsWidget()) return std::nullopt;
  auto* text = object.Get<Text>();
  if (!text) return object.ScreenRect();
  std::optional<Rect> drawn;
  for (const Quad& quad : text->Mesh().quads) {
    // An empty quad draws nothing, yet its corners would stretch the result.
    if (quad.IsDegenerate()) continue;
    for (const QuadCorner& corner : quad.corners) {
      const Vec2 point(object.ToWorld(Vec3(corner.position, 0)));
      // The first point makes a rectangle without size, which later ones widen: (2, 5) and then
      // (6, 1) give (2, 1) to (6, 5).
      drawn = drawn ? Rect{glm::min(drawn->min, point), glm::max(drawn->max, point)} : Rect{point, point};
    }
  }
  return drawn;
}

std::optional<std::string> TextOf(const SceneObject& object) {
  std::optional<std::string> content;
  if (const auto* text = object.Get<Text>()) content = text->Content();
  if (const auto* text = object.Get<SceneText>()) content = text->Content();
  if (!content) return content;
  std::ranges::replace(*content, '\n', ' ');
  // The unbreakable space takes two bytes in UTF-8, hence the 2. Each round removes one, so the
  // loop ends.
  for (std::size_t at; (at = content->find("\u00A0")) != std::string::npos;) content->replace(at, 2, " ");
  return content;
}

std::vector<std::string> OperationsOf(const SceneObject& object) {
  const auto* button = object.Get<Button>();
  return button ? button->ClickBinding().Operations() : std::vector<std::string>();
}

}  // namespace Halvora::Replay
