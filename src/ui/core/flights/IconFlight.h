#pragma once

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/tween/Curve.h"
#include "ui/core/flights/FlyTargets.h"

namespace Engine {
class Image;
}
class UIPools;

/// The flight of one pooled reward icon: a burst away from the granting button along a quadratic arc, a
/// pause, then a per-frame arc into its HUD counter while it shrinks and fades; on landing it goes back to
/// its pool. The four currencies differ only in the `Kind` that their class names.
///
/// The spawner sets `delaytime` and calls `Init()` right after taking the icon. The phase-2 step and the
/// landing's length are fixed when the icon first starts, so a reused icon keeps those of its first flight.
class IconFlight : public Engine::SceneBehaviour {
 public:
  struct Kind {
    Engine::Handle<Engine::SceneObject> FlyTargets::*target;
    std::function<void()> FlyTargets::*punch;
    /// Phase-1 progress per second.
    float speed;
    /// Between the phases; 0 waits one frame.
    float pause;
    bool alwaysRight;
  };

  float delaytime = 0;
  float duration = 0;
  float delay = 0;
  Engine::Curve moveCurve{Engine::Ease::OutQuad};

  void Init();
  /// The landing; it also runs by itself when phase 2 ends.
  void OnComplete();

  enum class Phase { Burst, Pause, Home, Landed };
  Phase CurrentPhase() const {
    return startMove ? Phase::Burst : pausing ? Phase::Pause : CanMove ? Phase::Home : Phase::Landed;
  }
  float Step() const { return offsetT2; }

  void Declare(Engine::Fields& fields) override;

 protected:
  explicit IconFlight(Kind kind) : m_Kind(kind) {}

 private:
  friend class UIPools;

  void OnEnable() override;
  void OnStart() override;
  void OnFrame(float elapsed) override;
  void OnMove();

  Kind m_Kind;
  Engine::Handle<Engine::SceneObject> target;
  Engine::Handle<Engine::Image> m_Image;
  /// The pool that handed the icon out, to which it returns.
  Engine::Handle<UIPools> m_Pool;
  Engine::Vec3 startPos{0}, offsetPos{0}, targPos{0};
  Engine::Vec3 startPos2{0}, offsetPos2{0}, targPos2{0};
  float t = 0, offsetT = 0, t2 = 0, offsetT2 = 0, curveX = 0;
  bool CanMove = false, startMove = false, pausing = false;
  float m_PauseLeft = 0;
  /// Seconds into the landing shrink and fade.
  float m_Landing = 0;
};

/// Money notes into the money counter.
class Animation_money : public IconFlight {
 public:
  Animation_money();
};
/// Gold bars into the gold-bar counter; they always burst to the right.
class Animation_jintiao : public IconFlight {
 public:
  Animation_jintiao();
};
/// Treasure boxes into the box counter.
class Animation_box : public IconFlight {
 public:
  Animation_box();
};
/// Magic beans into the bean counter.
class Animation_magic : public IconFlight {
 public:
  Animation_magic();
};
