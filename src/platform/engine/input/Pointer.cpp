/*
 * Routes each finger from its press to its lift, with one `Touch` per finger in a map. The press
 * chooses the receivers: handlers at or above the widget under the point, or the island's camera
 * where no widget stops it. Later moves go to those same receivers, wherever the finger is by
 * then. A release is a last move followed by `Lift`, while a pause or a second press of the same
 * finger lifts it as cancelled, without a click or a pick.
 */
#include "platform/engine/input/Pointer.h"

#include <algorithm>

#include "platform/engine/input/PanZoomCamera.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Canvas.h"
#include "platform/engine/widgets/Graphic.h"

namespace Engine {
namespace {

using Handlers = std::vector<Handle<PointerHandler>>;

bool LetsIslandThrough(const SceneObject& object) {
  return std::ranges::any_of(object.Behaviours(), [](const auto& behaviour) {
    const auto* filter = dynamic_cast<const RaycastFilter*>(behaviour.get());
    return filter && behaviour->IsRunning() && filter->LetsIslandThrough();
  });
}

/// The widget that stops the pointer there; null where it reaches the island.
SceneObject* WidgetAt(Vec2 screenPoint) {
  const Graphic* top = TopGraphicAt(screenPoint);
  return top && !LetsIslandThrough(top->Object()) ? &top->Object() : nullptr;
}

/// The running handlers that answer yes, on the nearest object at or above `object` that has any.
Handlers NearestHandlers(const SceneObject* object, bool (PointerHandler::*takes)() const) {
  Handlers handlers;
  // Climbs only until one object yields a handler, then returns all that matched on that object,
  // in the order of its behaviours.
  for (; object && handlers.empty(); object = object->Parent()) {
    for (const auto& behaviour : object->Behaviours()) {
      auto* handler = dynamic_cast<PointerHandler*>(behaviour.get());
      if (handler && handler->IsRunning() && (handler->*takes)()) handlers.emplace_back(handler);
    }
  }
  return handlers;
}

PointerHandler* DragHandler(const SceneObject* widget) {
  const Handlers handlers = NearestHandlers(widget, &PointerHandler::TakesDrag);
  return handlers.empty() ? nullptr : handlers.front().Get();
}

bool IsRunning(const PointerHandler* handler) {
  return handler && handler->IsRunning();
}

void TellReleased(const Handlers& handlers) {
  for (PointerHandler* handler : handlers) {
    if (handler) handler->OnRelease();
  }
}

}  // namespace

Pointer::Pointer()
    : m_Pause(World::Current().Pausing.Connect([this](bool paused) {
        if (paused) CancelAll();
      })) {}

Pointer::~Pointer() = default;

Pointer& Pointer::Current() {
  return World::Current().Service<Pointer>();
}

void Pointer::Press(int finger, Vec2 screenPoint) {
  // A finger pressed again without a release first has its old touch cancelled, so the old
  // handlers still get their release.
  Lift(finger, true);

  Touch touch;
  touch.Event = {screenPoint, screenPoint};
  if (const SceneObject* widget = WidgetAt(screenPoint)) {
    touch.OverWidget = true;
    touch.Pressed = NearestHandlers(widget, &PointerHandler::TakesPress);
    // The new touch is not in the map yet, so only handlers held by other fingers drop out here.
    std::erase_if(touch.Pressed, [this](PointerHandler* handler) { return IsHeld(*handler); });
    if (PointerHandler* handler = DragHandler(widget); handler && !IsHeld(*handler)) touch.Grabbed = handler;
  } else {
    touch.Island = IslandCamera();
  }
  // The map gets a copy, and the calls below run over the local one, so a handler that changes the
  // map cannot invalidate the loop.
  m_Touches[finger] = touch;

  if (touch.Island) touch.Island->Press(finger, screenPoint);
  if (touch.Grabbed) touch.Grabbed->OnGrab(touch.Event);
  for (PointerHandler* handler : touch.Pressed) {
    if (handler) handler->OnPress(touch.Event);
  }
}

void Pointer::Move(int finger, Vec2 screenPoint) {
  const auto found = m_Touches.find(finger);
  if (found == m_Touches.end() || found->second.Event.Position == screenPoint) return;
  Touch& touch = found->second;
  touch.Event.Position = screenPoint;

  // Once a drag has begun the distance no longer counts, so a finger that returns to its press
  // point keeps dragging.
  if (touch.Island)
    touch.Island->Move(finger, touch.Event);
  else if (IsRunning(touch.Grabbed) && (touch.Dragging || touch.Event.HasStrayed()))
    Drag(touch);
}

void Pointer::Release(int finger, Vec2 screenPoint) {
  // The last move comes first so that it can still start a drag. A finger pressed at (0, 0) and
  // lifted at (30, 0) passes the threshold of 24 here, and a running drag handler then gets a drag
  // instead of a click.
  Move(finger, screenPoint);
  Lift(finger, false);
}

void Pointer::Wheel(Vec2 screenPoint, float steps) {
  if (const SceneObject* widget = WidgetAt(screenPoint)) {
    if (PointerHandler* handler = DragHandler(widget)) handler->OnWheel(steps);
  } else if (PanZoomCamera* camera = IslandCamera()) {
    camera->Wheel(screenPoint, steps);
  }
}

// Looks up the first touch afresh each round, because `Lift` calls handlers that may change the
// map.
void Pointer::CancelAll() {
  while (!m_Touches.empty()) Lift(m_Touches.begin()->first, true);
}

SceneObject* Pointer::TargetAt(Vec2 screenPoint) const {
  if (SceneObject* widget = WidgetAt(screenPoint)) {
    const Handlers handlers = NearestHandlers(widget, &PointerHandler::TakesPress);
    return handlers.empty() ? widget : &handlers.front()->Object();
  }
  const PanZoomCamera* camera = IslandCamera();
  const std::optional<RayHit> hit = camera ? camera->HitAt(screenPoint) : std::nullopt;
  return hit ? hit->Object.Get() : nullptr;
}

std::vector<Pointer::Finger> Pointer::Fingers() const {
  std::vector<Finger> fingers;
  for (const auto& [id, touch] : m_Touches) {
    fingers.push_back({id, touch.Event.Position, touch.OverWidget});
  }
  return fingers;
}

bool Pointer::OverInterface(Vec2 screenPoint) const {
  return WidgetAt(screenPoint) != nullptr;
}

void Pointer::SetIslandCamera(PanZoomCamera& camera) {
  m_IslandCamera = camera;
}

PanZoomCamera* Pointer::IslandCamera() const {
  // Asks whether the object is active, not whether the camera behaviour runs, so a disabled one
  // still receives taps to pick with.
  return m_IslandCamera && m_IslandCamera->Object().ActiveInTree() ? m_IslandCamera.Get() : nullptr;
}

bool Pointer::IsHeld(const PointerHandler& handler) const {
  return std::ranges::any_of(m_Touches, [&](const auto& entry) {
    const Touch& touch = entry.second;
    return touch.Grabbed == &handler ||
           std::ranges::count(touch.Pressed, &handler, &Handle<PointerHandler>::Get) > 0;
  });
}

void Pointer::Drag(Touch& touch) {
  // A handler may end the touch, so nothing of it is read after the first call.
  const PointerEvent event = touch.Event;
  PointerHandler& dragged = *touch.Grabbed;
  if (!std::exchange(touch.Dragging, true)) {
    const bool draggedWasPressed =
        std::ranges::count(touch.Pressed, &dragged, &Handle<PointerHandler>::Get) > 0;
    // If the dragged handler was not among those pressed, they are let go now, and the emptied
    // list keeps `Lift` from releasing them a second time. If it was, the list stays and its
    // release comes with the lift.
    const Handlers abandoned = draggedWasPressed ? Handlers{} : std::exchange(touch.Pressed, {});
    dragged.OnDragBegin(event);
    TellReleased(abandoned);
  }
  dragged.OnDrag(event);
}

void Pointer::Lift(int finger, bool cancelled) {
  // Taking the touch out of the map before any call frees its handlers for a new press and keeps
  // the data alive in `entry`, even if a handler calls back into this class. An unknown finger
  // gives an empty node and ends here.
  const auto entry = m_Touches.extract(finger);
  if (!entry) return;
  const Touch& touch = entry.mapped();
  const bool tapped = !cancelled && !touch.Dragging;
  const SceneObject* widget = tapped ? WidgetAt(touch.Event.Position) : nullptr;

  if (touch.Island) touch.Island->Release(finger, tapped && !widget);
  if (touch.Dragging && touch.Grabbed) touch.Grabbed->OnDragEnd();
  TellReleased(touch.Pressed);
  for (PointerHandler* handler : touch.Pressed) {
    // Clicks come after all the releases. The widget under the lift must lie within the handler's
    // object, so sliding off a control before lifting gives no click.
    if (widget && IsRunning(handler) && widget->IsWithin(handler->Object())) handler->OnClick();
  }
}

}  // namespace Engine
