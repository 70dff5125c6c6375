/*
 * Makes tweens and carries out the calls on their handles. A handle does not keep its tween alive:
 * calls go through Lock, and once the tween is killed or its owner is gone, they do nothing.
 * Animate adds a timeline that turns its position into eased progress for a function.
 */
#include "platform/engine/tween/Tween.h"

#include "platform/engine/tween/Timeline.h"
#include "platform/engine/tween/TweenPlayer.h"

#include <algorithm>

namespace Engine {
namespace {

/// Stands for its object, so that the object's tweens go when its behaviours do.
class ObjectTweens final : public SceneBehaviour {};

class ValueTimeline final : public Timeline {
 public:
  ValueTimeline(TweenOwner owner, float seconds, std::function<void(float)> apply)
      : Timeline(owner, seconds), m_Apply(std::move(apply)) {}

 private:
  void Show(double position, const Walk&) override {
    // Tested first, so that a pass of no length gives 1 without dividing by 0. BeforeStart is
    // negative and gives 0.
    if (position >= m_PassSeconds)
      m_Apply(1);
    else
      m_Apply(position > 0 ? Eased(m_Ease, static_cast<float>(position / m_PassSeconds)) : 0);
  }

  std::function<void(float)> m_Apply;
};

}  // namespace

TweenOwner::TweenOwner(SceneObject& object) : m_Behaviour(object.GetOrAdd<ObjectTweens>()) {}

Tween Animate(TweenOwner owner, float seconds, std::function<void(float)> apply) {
  return Tween(TweenPlayer::Current().Add(std::make_shared<ValueTimeline>(owner, seconds, std::move(apply))));
}

std::shared_ptr<Timeline> Tween::Lock() const {
  auto timeline = m_Timeline.lock();
  // A killed timeline may still exist, but counts as gone.
  return timeline && timeline->IsAlive() ? timeline : nullptr;
}

template <class Action>
Tween Tween::With(Action action) const {
  // Copied first: what the action calls may destroy or reassign this handle.
  Tween self = *this;
  // The shared pointer keeps the timeline in being while its callbacks run, even if they kill the
  // tween.
  if (const auto timeline = Lock()) action(*timeline);
  return self;
}

Tween Tween::SetEase(Ease ease) const {
  return With([&](Timeline& timeline) { timeline.m_Ease = ease; });
}

Tween Tween::SetDelay(float seconds) const {
  return With([&](Timeline& timeline) { timeline.m_Delay = seconds > 0 ? seconds : 0; });
}

Tween Tween::SetLoops(int passes, Loop loop) const {
  return With([&](Timeline& timeline) {
    // A negative number loops for ever, and 0 counts as 1.
    timeline.m_Passes = passes < 0 ? Forever : std::max(passes, 1);
    timeline.m_Loop = loop;
  });
}

Tween Tween::Keep() const {
  return With([](Timeline& timeline) { timeline.m_Kept = true; });
}

Tween Tween::OnComplete(std::function<void()> callback) const {
  return With([&](Timeline& timeline) { timeline.m_OnComplete = std::move(callback); });
}

Tween Tween::Play() const {
  return With([](Timeline& timeline) { timeline.SetMotion(Timeline::Motion::Forwards); });
}

Tween Tween::Pause() const {
  return With([](Timeline& timeline) { timeline.SetMotion(Timeline::Motion::Paused); });
}

Tween Tween::PlayBackwards() const {
  return With([](Timeline& timeline) { timeline.SetMotion(Timeline::Motion::Backwards); });
}

Tween Tween::Rewind() const {
  return With([](Timeline& timeline) { timeline.Rewind(); });
}

Tween Tween::Restart() const {
  // Rewind pauses, so Play is a change of motion even for a tween that was playing or had
  // completed.
  return Rewind().Play();
}

void Tween::Kill() const {
  // The completion callback is not called; a walk through this tween sees the flag and stops.
  With([](Timeline& timeline) { timeline.m_Killed = true; });
}

bool Tween::IsAlive() const {
  return Lock() != nullptr;
}

bool Tween::IsPlaying() const {
  const auto timeline = Lock();
  return timeline && timeline->IsPlaying();
}

bool Tween::IsDone() const {
  const auto timeline = Lock();
  // A tween that is gone counts as done, since completing kills it unless it is kept.
  return !timeline || timeline->IsComplete();
}

}  // namespace Engine
