#pragma once

#include <optional>
#include <type_traits>
#include <vector>

#include "platform/engine/tween/Path.h"
#include "platform/engine/tween/Sequence.h"

/// The tweens that the game starts. Each reads its start value when it first begins, after any delay.
namespace Engine {

/// `from` at 0 and exactly `to` at 1.
template <class T>
T Blend(const T& from, const T& to, float share) {
  return share == 1 ? to : from + (to - from) * share;
}
Color Blend(Color from, Color to, float share);
Quat Blend(Quat from, Quat to, float share);

/// Takes what `get` reads to `end`, through `set`.
template <class Get, class Set, class T = std::decay_t<std::invoke_result_t<Get>>>
Tween TweenTo(TweenOwner owner, Get get, Set set, std::type_identity_t<T> end, float seconds) {
  return Animate(std::move(owner), seconds, [=, start = std::optional<T>()](float progress) mutable {
    if (!start) start = get();
    set(Blend(*start, end, progress));
  });
}

Tween TweenValue(TweenOwner owner, float start, float end, float seconds, std::function<void(float)> set);

// These change the local transform of an object, or of a behaviour's object, unless they say "World".
Tween MoveTo(TweenOwner target, Vec3 position, float seconds);
Tween MoveX(TweenOwner target, float x, float seconds);
Tween MoveY(TweenOwner target, float y, float seconds);
Tween MoveWorldTo(TweenOwner target, Vec3 position, float seconds);
Tween MoveWorldY(TweenOwner target, float y, float seconds);
/// Turns the shortest way.
Tween RotateTo(TweenOwner target, Vec3 degrees, float seconds);
Tween ScaleTo(TweenOwner target, Vec3 scale, float seconds);
Tween ScaleTo(TweenOwner target, float scale, float seconds);

inline constexpr int UsualPunchSwings = 3;
/// Swings out to 1 and from side to side, ever less, and is 0 at both ends.
float PunchSwing(float progress, int swings);
/// Swings the scale by up to `amount` and leaves it as it was.
Tween PunchScale(TweenOwner target, Vec3 amount, float seconds, int swings = UsualPunchSwings);

struct PathOptions {
  Path::Shape shape = Path::Shape::Straight;
  /// Above 0, the object faces the place that lies this share of the path ahead.
  float lookAhead = 0;
  bool inWorld = false;
};
/// From where the object is through `points`; with a linear ease, at an even speed.
Tween MoveAlong(TweenOwner target, std::vector<Vec3> points, float seconds, PathOptions options = {});

// These take any behaviour that is `Tinted`, or `Fillable`.
template <class Target>
Tween ColorTo(Target& target, Color color, float seconds) {
  return TweenTo(
      target, [&target] { return target.Tint(); }, [&target](Color now) { target.SetTint(now); }, color,
      seconds);
}

/// Changes the alpha alone.
template <class Target>
Tween FadeTo(Target& target, float alpha, float seconds) {
  const auto set = [&target](float now) {
    Color color = target.Tint();
    color.a = now;
    target.SetTint(color);
  };
  return TweenTo(
      target, [&target] { return target.Tint().a; }, set, alpha, seconds);
}

template <class Target>
Tween FillTo(Target& target, float fill, float seconds) {
  return TweenTo(
      target, [&target] { return target.FillAmount(); }, [&target](float now) { target.SetFillAmount(now); },
      fill, seconds);
}

}  // namespace Engine
