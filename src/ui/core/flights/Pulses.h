#pragma once

#include <array>
#include <vector>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/tween/Tween.h"

namespace Engine {
class Image;
class Sprite;
class TweenAnimation;
}  // namespace Engine

/// Replays a template tween every few seconds; the next pulse starts `cd` after the previous one ended. The
/// template binds the tween's completion to `OnComplete`.
class PeriodicPulse : public Engine::SceneBehaviour {
 public:
  Engine::Handle<Engine::TweenAnimation> tween;
  float cd = 0, timecd = 0;
  bool isPlay = false;

  void OnComplete() { isPlay = true; }

  void Declare(Engine::Fields& fields) override;

 protected:
  PeriodicPulse(float period) : m_Period(period) {}
  /// Whether pulses run now.
  virtual bool Wanted() const = 0;
  virtual void Reset() = 0;

 private:
  void OnStart() override;
  void OnFrame(float elapsed) override;

  float m_Period;
};

/// A shine that sweeps every 3 s, except while the manager is hired.
class Animation_light : public PeriodicPulse {
 public:
  Animation_light() : PeriodicPulse(3) {}
  Engine::Handle<Engine::SceneObject> ani;
  bool isManager = false;

  void Declare(Engine::Fields& fields) override;

 private:
  bool Wanted() const override { return !isManager; }
  void Reset() override { isManager = false; }
};

/// A bounce every 2 s, while `isOn` is set (by the HUD's manager badge).
class Animation_scale : public PeriodicPulse {
 public:
  Animation_scale() : PeriodicPulse(2) {}
  bool isOn = false;

 private:
  bool Wanted() const override { return isOn; }
  void Reset() override { isOn = false; }
};

/// A flipbook: the image shows the sprites of `list` in turn, one every 0.05 s.
class Animation_manager : public Engine::SceneBehaviour {
 public:
  Engine::Handle<Engine::Image> ani;
  std::vector<const Engine::Sprite*> list;
  int index = 0;
  bool isPlay = false;
  float cd = 0, timeCD = 0;

  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override { cd = 0.05f, timeCD = 0; }
  void OnEnable() override { timeCD = 0, index = 0; }
  void OnFrame(float elapsed) override;
};

/// An amount that rises 150 units above a place and disappears.
class Animation_show : public Engine::SceneBehaviour {
 public:
  void OnPlay(float time, const Engine::SceneObject& tf);

 private:
  Engine::Tween tween;
};

/// The random-award balloon, which drifts across the screen in 30 s along a gentle wave.
class Animation_Random : public Engine::SceneBehaviour {
 public:
  static constexpr int num = 10;
  std::array<Engine::Vec3, num + 1> vectors{};

  void OnRestart();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void Finish();

  Engine::Tween m_Tween;
};
