#pragma once

#include <functional>

#include "platform/engine/scene/SceneObject.h"

/// The world's service through which flying icons find the counter they fly into: the HUD fills it when it
/// initialises. An icon that finds no target lands where it stands.
struct FlyTargets {
  Engine::Handle<Engine::SceneObject> moneyTarget, jintiaoTarget, boxTarget, magicTarget;
  /// The counters' punches as an icon lands in them.
  std::function<void()> moneyIconTween, jintiaoIconTween;
  /// Called when the random-award balloon has crossed the screen.
  std::function<void()> randomAwardEnded;

  static FlyTargets& Current();
};
