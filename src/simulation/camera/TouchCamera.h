#pragma once

#include <optional>

#include "platform/engine/input/BoxCollider.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/scene/Signal.h"
#include "platform/engine/tween/Tween.h"

namespace Engine {
class Camera;
class PanZoomCamera;
}  // namespace Engine

namespace Halvora::Game {
class Shop;
}

/// The island camera rig: it switches the player's panning and zooming off and on, glides to a ground
/// point and tells its control state. Switched off, it still reports taps.
class TouchCamera final : public Engine::SceneBehaviour {
 public:
  enum class State { Manual = 0, FocusShop = 1 };

  /// What a ray through a screen point met; `None` met nothing.
  struct RayHitObject {
    Engine::Handle<Engine::SceneObject> gameObject;
    Engine::Ray ray;
    Engine::RayHit hitInfo;
    bool isHit = false;
    static const RayHitObject None;
  };

  bool Moveable() const;
  void SetMoveable(bool moveable);
  State ControlState() const { return state; }
  /// Glides the rig to (x, its height, z) in 0.2 s.
  Engine::Tween PanTo(float x, float z);
  /// The detail screen opens without a camera move.
  void FocusShop(Halvora::Game::Shop&) {}
  void Restore() {}
  /// Where the camera would look to frame an object; nothing frames one, so it is the origin.
  Engine::Vec3 CalcLookAtPosition(const Engine::SceneObject&, const Engine::Camera&, Engine::Vec2) const {
    return Engine::Vec3(0);
  }
  /// The scene button that a tap at that screen point would pick, or `None`.
  RayHitObject CheckRayHitObject(Engine::Vec2 screenPoint) const;
  Engine::PanZoomCamera* PanZoom() const { return m_PanZoomCamera.Get(); }
  Engine::Camera* BindedCamera() const { return camera_binded.Get(); }

  /// Taps reach scene buttons through the rig's picking; this list is kept for listeners of the rig itself
  /// and is not raised by it.
  Engine::Signal<TouchCamera&, Engine::SceneObject&> OnClickListener;

 protected:
  void OnCreate() override;

 private:
  Engine::Handle<Engine::Camera> camera_binded;
  Engine::Handle<Engine::PanZoomCamera> m_PanZoomCamera;
  State state = State::Manual;
};
