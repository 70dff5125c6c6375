#pragma once

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {

/// Where a finger is, in screen units.
struct PointerEvent {
  /// A finger that strays this far from its press is dragging.
  static constexpr float DragThreshold = 24;

  Vec2 Position{0};
  Vec2 PressPosition{0};

  bool HasStrayed() const { return glm::distance(Position, PressPosition) >= DragThreshold; }
};

/// A behaviour that answers the pointer on the graphics of its object and below it.
/// A press goes to the handlers of the nearest object that takes presses, a drag and the wheel to the nearest
/// handler that takes drags. Each is held by one finger at a time.
class PointerHandler : public SceneBehaviour {
 public:
  virtual bool TakesPress() const { return false; }
  virtual void OnPress(const PointerEvent&) {}
  /// Follows every press once, even if the handler was hidden meanwhile: when the finger lifts, when another
  /// handler takes it for a drag, or when the touch is cancelled.
  virtual void OnRelease() {}
  /// Follows the release when the finger lifted over the pressed object and nothing was dragged.
  virtual void OnClick() {}

  virtual bool TakesDrag() const { return false; }
  /// A finger has come down on something that it may go on to drag.
  virtual void OnGrab(const PointerEvent&) {}
  virtual void OnDragBegin(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) {}
  /// Follows every `OnDragBegin` once.
  virtual void OnDragEnd() {}
  virtual void OnWheel(float /*steps*/) {}
};

}  // namespace Engine
