#pragma once

#include <map>

#include "platform/engine/input/BoxCollider.h"
#include "platform/engine/input/Glide.h"
#include "platform/engine/input/PointerHandler.h"
#include "platform/engine/scene/Signal.h"

namespace Engine {

class Camera;

/// Lets the player slide its object over the ground (y = 0) and zoom the orthographic camera on or below it,
/// keeping the ground under the fingers. Disabling it stops that, while taps still pick.
///
/// The camera's size and the zoom limits are those of a screen 1920 high. On a taller screen they grow with
/// its height, so that the island shows as wide, and as large, on every screen.
class PanZoomCamera : public SceneBehaviour {
 public:
  void Declare(Fields& fields) override;

  /// By how much the sizes have grown for the screen: its height over 1920, as of the last frame that ran.
  float ScreenScale() const { return m_FittedHeight / SizedForHeight; }

  /// A tap has met a collider.
  Signal<const RayHit&> Picked;
  /// What a tap there would pick.
  std::optional<RayHit> HitAt(Vec2 screenPoint) const;

 private:
  friend class Pointer;

  /// What the first two fingers hold.
  struct Grip {
    Vec2 Middle;
    float Span;
  };

  void OnCreate() override;
  void OnDisable() override { m_Glide.Stop(); }
  void OnFrame(float elapsed) override;
  /// Follows a change of the screen's height.
  void FitScreen();

  void Press(int finger, Vec2 screenPoint);
  void Move(int finger, const PointerEvent& event);
  void Release(int finger, bool mayPick);
  void Wheel(Vec2 screenPoint, float steps);

  Grip CurrentGrip() const;
  /// The x and z of the ground seen there.
  Vec2 GroundAt(Vec2 screenPoint) const;
  /// Magnifies the picture and brings the ground seen at `from` to `to`. Answers how far the rig moved.
  Vec2 Carry(Vec2 from, Vec2 to, float magnification);
  /// Moves the rig as far along x and z as the bounds allow, and answers how far that was.
  Vec2 Slide(Vec2 distance);

  Handle<Camera> m_Camera;
  Rect m_Bounds{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())};
  /// The bounds hold in the ground's axes turned by this angle about y, in radians.
  float m_BoundsTurn = 0;
  float m_MinOrthoSize = 10;
  float m_MaxOrthoSize = 50;
  static constexpr float SizedForHeight = 1920;
  float m_FittedHeight = SizedForHeight;

  /// Where each finger was when the picture last followed it.
  std::map<int, Vec2> m_Fingers;
  /// From the moment that a finger strays until the last one lifts.
  bool m_Gesturing = false;
  Glide m_Glide;
};

}  // namespace Engine
