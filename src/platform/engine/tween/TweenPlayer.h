#pragma once

#include "platform/engine/scene/Signal.h"

#include <memory>
#include <vector>

namespace Engine {

class Timeline;

/// Owns the tweens of a world and advances those that play, once a frame.
class TweenPlayer {
 public:
  TweenPlayer();

  static TweenPlayer& Current();

  std::weak_ptr<Timeline> Add(std::shared_ptr<Timeline> timeline);
  /// The tweens that have not ended, playing or not; a sequence counts as one.
  int Count() const;

 private:
  friend class Timeline;

  static bool IsFree(const std::shared_ptr<Timeline>& timeline);
  void Step(float seconds);
  void Wake(Timeline& timeline);
  void SortOut();

  std::vector<std::shared_ptr<Timeline>> m_Playing;
  /// Paused and completed tweens, which cost a frame nothing.
  std::vector<std::shared_ptr<Timeline>> m_Resting;
  std::size_t m_NextRestingCheck = 0;
  Connection m_Step;
};

}  // namespace Engine
