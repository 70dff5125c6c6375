/*
 * Builds the ready-made tweens on two bases: TweenTo, which reads a start value on its first step
 * and blends to an end, and Animate, for punches and paths, which compute their own values. Change
 * and ChangeAxis bind TweenTo to a getter and setter of the target's object, and the Blend
 * overloads mix colours and rotations. The callbacks hold that object by plain pointer, so they
 * count on the tween ending with its owner.
 */
#include "platform/engine/tween/Tweens.h"

#include <cmath>
#include <numbers>

namespace Engine {
namespace {

template <auto Get, auto Set, class T>
Tween Change(const TweenOwner& target, T end, float seconds) {
  SceneObject* object = &target.Object();
  return TweenTo(
      target, [object] { return (object->*Get)(); }, [object](T now) { (object->*Set)(now); }, end, seconds);
}

template <auto Get, auto Set>
Tween ChangeAxis(const TweenOwner& target, int axis, float end, float seconds) {
  SceneObject* object = &target.Object();
  const auto set = [=](float now) {
    // Reads the vector afresh at each step and replaces one component, so tweens of different axes
    // can run at once.
    Vec3 vector = (object->*Get)();
    vector[axis] = now;
    (object->*Set)(vector);
  };
  return TweenTo(
      target, [=] { return (object->*Get)()[axis]; }, set, end, seconds);
}

void Place(SceneObject& object, const Path& path, float share, const PathOptions& options) {
  const Vec3 place = path.At(share);
  options.inWorld ? object.SetPosition(place) : object.SetLocalPosition(place);
  // Without a facing, the rotation stays as it is.
  if (const auto facing = path.Facing(share, options.lookAhead)) {
    options.inWorld ? object.SetRotation(*facing) : object.SetLocalRotation(*facing);
  }
}

}  // namespace

Color Blend(Color from, Color to, float share) {
  return {Blend(from.r, to.r, share), Blend(from.g, to.g, share), Blend(from.b, to.b, share),
          Blend(from.a, to.a, share)};
}

Quat Blend(Quat from, Quat to, float share) {
  // Gives the exact end at 1, free of slerp's rounding.
  return share == 1 ? to : glm::slerp(from, to, share);
}

Tween TweenValue(TweenOwner owner, float start, float end, float seconds, std::function<void(float)> set) {
  return TweenTo(
      std::move(owner), [start] { return start; }, std::move(set), end, seconds);
}

Tween MoveTo(TweenOwner target, Vec3 position, float seconds) {
  return Change<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(target, position, seconds);
}

Tween MoveX(TweenOwner target, float x, float seconds) {
  return ChangeAxis<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(target, 0, x, seconds);
}

Tween MoveY(TweenOwner target, float y, float seconds) {
  return ChangeAxis<&SceneObject::LocalPosition, &SceneObject::SetLocalPosition>(target, 1, y, seconds);
}

Tween MoveWorldTo(TweenOwner target, Vec3 position, float seconds) {
  return Change<&SceneObject::Position, &SceneObject::SetPosition>(target, position, seconds);
}

Tween MoveWorldY(TweenOwner target, float y, float seconds) {
  return ChangeAxis<&SceneObject::Position, &SceneObject::SetPosition>(target, 1, y, seconds);
}

Tween RotateTo(TweenOwner target, Vec3 degrees, float seconds) {
  // The angles become a single rotation, so the way round is lost: from 0, 270 degrees about one
  // axis turns 90 the other way.
  return Change<&SceneObject::LocalRotation, &SceneObject::SetLocalRotation>(target, Euler(degrees), seconds);
}

Tween ScaleTo(TweenOwner target, Vec3 scale, float seconds) {
  return Change<&SceneObject::LocalScale, &SceneObject::SetLocalScale>(target, scale, seconds);
}

Tween ScaleTo(TweenOwner target, float scale, float seconds) {
  return ScaleTo(std::move(target), Vec3(scale), seconds);
}

// Each swing is half a sine wave, scaled by a factor that is 1 up to the first peak and then falls
// evenly to 0. With 3 swings, the peaks at 1/6, 1/2 and 5/6 are 1, -0.6 and 0.2. The count must be
// at least 1, as it divides.
float PunchSwing(float progress, int swings) {
  const float firstPeak = 0.5f / swings;
  return std::sin(progress * swings * std::numbers::pi_v<float>) *
         std::min((1 - progress) / (1 - firstPeak), 1.0f);
}

Tween PunchScale(TweenOwner target, Vec3 amount, float seconds, int swings) {
  const auto swing = [=, object = &target.Object(), rest = std::optional<Vec3>()](float progress) mutable {
    // Taken on the first step, not at the call, so that the scale returns to what it was when the
    // punch began.
    if (!rest) rest = object->LocalScale();
    object->SetLocalScale(*rest + amount * PunchSwing(progress, swings));
  };
  return Animate(target, seconds, swing).SetEase(Ease::Linear);
}

Tween MoveAlong(TweenOwner target, std::vector<Vec3> points, float seconds, PathOptions options) {
  return Animate(target, seconds,
                 [options, object = &target.Object(), points = std::move(points),
                  path = std::optional<Path>()](float progress) mutable {
                   if (!path) {
                     // The object's place at the first step becomes the first point, in the same
                     // space that Place writes.
                     points.insert(points.begin(),
                                   options.inWorld ? object->Position() : object->LocalPosition());
                     path.emplace(points, options.shape);
                   }
                   Place(*object, *path, progress, options);
                 });
}

}  // namespace Engine
