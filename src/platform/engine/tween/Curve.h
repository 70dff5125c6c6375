#pragma once

#include <vector>

#include "platform/engine/scene/Math.h"
#include "platform/engine/tween/Ease.h"

namespace Engine {

/// An easing curve as a template field: the name of an ease, or "time value" points that it runs through
/// smoothly, as in "0 0, 0.3 0.8, 1 1". Linear unless set.
class Curve {
 public:
  Curve(Ease ease = Ease::Linear) : m_Ease(ease) {}

  /// Holds the first and the last value beyond the ends.
  float Evaluate(float time) const;

 private:
  friend void FromText(std::string_view text, Curve& curve);
  float SlopeAt(std::size_t point) const;

  Ease m_Ease;
  std::vector<Vec2> m_Points;
};

void FromText(std::string_view text, Curve& curve);

}  // namespace Engine
