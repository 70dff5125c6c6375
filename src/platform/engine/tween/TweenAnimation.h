#pragma once

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/Signal.h"
#include "platform/engine/tween/AnimatedProperty.h"
#include "platform/engine/tween/Tweens.h"

namespace Engine {

/// A kept tween that a template authors. An object may carry several: `Play`, `Pause` and `Restart` control
/// them all, also before the object has been active.
class TweenAnimation final : public SceneBehaviour {
 public:
  void Play();
  void Pause();
  void Restart();

  /// This component's own tween, to ask or to await.
  Tween GetTween();
  bool IsPlaying() { return GetTween().IsPlaying(); }
  bool HasPlayBinding() const { return static_cast<bool>(m_OnPlay); }
  /// Emitted after the template's completion binding.
  Signal<> Completed;

  void Declare(Fields& fields) override;

 private:
  enum class Motion { To, By, Punch, Path };

  void OnCreate() override;
  void OnEnable() override;
  void DeclareMotion(Fields& fields);
  std::vector<TweenAnimation*> AllOnObject() const;
  void Show(float progress);
  void ShowPath(float progress);
  void Begin();

  AnimatedProperty m_Property;
  Motion m_Motion = Motion::To;
  std::optional<Vec4> m_From;
  /// The end, the distance or the punch's reach.
  Vec4 m_Value{0};
  int m_Swings = UsualPunchSwings;
  std::vector<Vec3> m_Points;
  Path::Shape m_Shape = Path::Shape::Straight;
  float m_LookAhead = 0;
  float m_Duration = 1, m_Delay = 0;
  Ease m_Ease = Ease::OutQuad;
  int m_Passes = 1;
  Loop m_Loop = Loop::Restart;
  bool m_Autoplay = true, m_RestartOnEnable = false;
  Binding m_OnPlay, m_OnComplete;

  std::optional<Tween> m_Tween;
  std::optional<Vec4> m_Start;
  std::optional<Path> m_Path;
};

}  // namespace Engine
