#pragma once

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/tween/Ease.h"

#include <functional>
#include <memory>

namespace Engine {

class Timeline;

/// The behaviour or object that a tween ends with, when it is destroyed or restored to its template's state.
class TweenOwner {
 public:
  TweenOwner(SceneBehaviour& behaviour) : m_Behaviour(behaviour) {}
  TweenOwner(SceneObject& object);

  bool IsAlive() const { return m_Behaviour && !m_Behaviour->IsDestroyed(); }
  SceneObject& Object() const { return m_Behaviour->Object(); }

 private:
  Handle<SceneBehaviour> m_Behaviour;
};

/// What a looping tween does at the end of a pass.
enum class Loop { Restart, BackAndForth };

/// A weak handle to a change over game time; every call is harmless once the tween has ended.
///
/// A tween plays from the next tween step, also while its owner is inactive, and ends when it completes
/// (unless kept), when it is killed, or with its owner. Dropping the handle does not stop it. Callbacks may
/// do anything, also to their own tween.
class Tween {
 public:
  static constexpr int Forever = -1;

  Tween() = default;
  explicit Tween(std::weak_ptr<Timeline> timeline) : m_Timeline(std::move(timeline)) {}

  /// `Ease::OutQuad` unless set; a sequence has no ease of its own.
  Tween SetEase(Ease ease) const;
  /// Waited once before the first pass, and again after a restart.
  Tween SetDelay(float seconds) const;
  /// Going there and back counts as two passes.
  Tween SetLoops(int passes, Loop loop = Loop::Restart) const;
  /// Lets the tween outlive its completion, to be restarted or appended to.
  Tween Keep() const;
  /// Replaces what is called after the last pass; a killed tween never calls it.
  Tween OnComplete(std::function<void()> callback) const;

  Tween Play() const;
  Tween Pause() const;
  /// Runs back to the start, without callbacks, and pauses there.
  Tween PlayBackwards() const;
  /// Puts back the values that the tween first started from, and pauses.
  Tween Rewind() const;
  /// Rewinds and plays.
  Tween Restart() const;
  /// Ends the tween where it stands.
  void Kill() const;

  bool IsAlive() const;
  bool IsPlaying() const;
  /// Completed or ended, which is what a routine that awaits the tween waits for.
  bool IsDone() const;

 protected:
  /// Empty once the tween has ended.
  std::shared_ptr<Timeline> Lock() const;

 private:
  friend class Sequence;
  template <class Action>
  Tween With(Action action) const;

  std::weak_ptr<Timeline> m_Timeline;
};

/// Starts a tween that hands `apply` its eased progress, from 0 to exactly 1.
Tween Animate(TweenOwner owner, float seconds, std::function<void(float progress)> apply);

}  // namespace Engine
