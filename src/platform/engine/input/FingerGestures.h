#pragma once

#include <optional>
#include <vector>

#include "platform/engine/input/Pointer.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/scene/Signal.h"

namespace Engine {

/// The fingers on the screen read directly, for gestures that act on the scene rather than on widgets. It
/// runs beside the pointer and takes nothing from it, so widgets and the island's camera still get every
/// touch. These components are not part of the island's own camera, which is `PanZoomCamera`.
class FingerGesture : public SceneBehaviour {
 public:
  void Declare(Fields& fields) override;

 protected:
  /// The fingers that count: those that did not start over a widget and are not over one now (as set), when
  /// exactly `requiredFingerCount` of them are down; otherwise none.
  std::vector<Pointer::Finger> CountedFingers() const;
  /// Their mean screen point, if there are any.
  std::optional<Vec2> Centre() const;
  /// Where the main camera's ray through the screen point is `screenDepth` units deep.
  Vec3 WorldPoint(Vec2 screenPoint) const;

  bool m_IgnoreStartedOverInterface = true;
  bool m_IgnoreOverInterface = true;
  int m_RequiredFingerCount = 1;
  float m_ScreenDepth = 50;
  float m_Sensitivity = 1;
};

/// Drags its object with the fingers: the ground under them moves by their movement since the last frame.
class FingerCameraMove : public FingerGesture {
 public:
  void AfterFrame(float elapsed) override;

 protected:
  /// The world movement of the fingers' centre since the last frame, or nothing while they do not count.
  std::optional<Vec3> FrameOffset();

 private:
  std::optional<Vec2> m_LastCentre;
};

/// Zooms the main camera with two fingers: apart enlarges, together shrinks, within the size limits.
class FingerCameraZoom : public FingerGesture {
 public:
  FingerCameraZoom() { m_RequiredFingerCount = 2; }
  void Declare(Fields& fields) override;
  void AfterFrame(float elapsed) override;

 private:
  float m_MinSize = 10, m_MaxSize = 60;
  std::optional<float> m_LastSpread;
};

/// Tells of a finger that went down and up without straying.
class FingerTap : public FingerGesture {
 public:
  Signal<Vec2> Tapped;
  void AfterFrame(float elapsed) override;

 private:
  struct Down {
    Vec2 Start, Last;
  };
  std::map<int, Down> m_Down;
};

}  // namespace Engine
