#pragma once

#include "platform/engine/tween/Tween.h"

namespace Engine {

/// A tween that plays other tweens one after another or side by side.
///
/// It takes over the tweens it is given, so set them up first; each reads its start value when its turn first
/// comes, and one that would loop for ever makes one pass. A kept sequence that has completed goes on with
/// whatever is appended later.
class Sequence : public Tween {
 public:
  /// An empty handle, like that of a sequence that has ended.
  Sequence() = default;
  /// Starts an empty sequence.
  explicit Sequence(TweenOwner owner);

  Sequence Append(const Tween& tween) const;
  /// Starts `tween` together with what was appended last.
  Sequence Join(const Tween& tween) const;
  Sequence AppendInterval(float seconds) const;
  Sequence AppendCallback(std::function<void()> callback) const;
};

}  // namespace Engine
