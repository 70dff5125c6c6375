#pragma once

#include <map>
#include <vector>

#include "platform/engine/input/PointerHandler.h"
#include "platform/engine/scene/Signal.h"

namespace Engine {

class PanZoomCamera;

/// The world's service that hands touches and the mouse to the topmost widget, or else to the island's
/// camera. Points are in screen units. A finger is any number that stays the same from its press to its
/// release.
class Pointer {
 public:
  Pointer();
  ~Pointer();
  static Pointer& Current();

  void Press(int finger, Vec2 screenPoint);
  /// Moves and releases of a finger that is not down are ignored.
  void Move(int finger, Vec2 screenPoint);
  void Release(int finger, Vec2 screenPoint);
  /// Positive steps zoom in, and scroll towards the top.
  void Wheel(Vec2 screenPoint, float steps);
  /// Lifts every finger without a click or a pick. Pausing the world does this.
  void CancelAll();

  /// What a tap there would reach: the object that takes the press, else the graphic that swallows it, else
  /// the object that the island's camera would pick, else null.
  SceneObject* TargetAt(Vec2 screenPoint) const;

  /// A finger that is down now, for gestures that read the fingers themselves.
  struct Finger {
    int Id = 0;
    Vec2 Position{0};
    /// A widget was under it when it was pressed.
    bool StartedOverInterface = false;
  };
  std::vector<Finger> Fingers() const;
  /// A widget is under the point.
  bool OverInterface(Vec2 screenPoint) const;

  /// The camera that gets what no widget takes. A `PanZoomCamera` sets itself when it is created.
  void SetIslandCamera(PanZoomCamera& camera);

 private:
  struct Touch {
    PointerEvent Event;
    std::vector<Handle<PointerHandler>> Pressed;
    Handle<PointerHandler> Grabbed;
    Handle<PanZoomCamera> Island;
    bool Dragging = false;
    bool OverWidget = false;
  };

  PanZoomCamera* IslandCamera() const;
  bool IsHeld(const PointerHandler& handler) const;
  static void Drag(Touch& touch);
  void Lift(int finger, bool cancelled);

  std::map<int, Touch> m_Touches;
  Handle<PanZoomCamera> m_IslandCamera;
  Connection m_Pause;
};

}  // namespace Engine
