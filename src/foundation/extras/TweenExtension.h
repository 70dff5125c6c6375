#pragma once

#include <cmath>
#include <functional>
#include <utility>

#include "platform/engine/tween/Tween.h"

namespace Halvora::TweenExtension {

/// Hands `setter` the values from `start` to `end`, for no longer than `owner` lives.
inline Engine::Tween To(Engine::TweenOwner owner, std::function<void(float)> setter, float start, float end,
                        float duration) {
  return Engine::Animate(owner, duration, [=, setter = std::move(setter)](float progress) {
    setter(std::lerp(start, end, progress));
  });
}

}  // namespace Halvora::TweenExtension
