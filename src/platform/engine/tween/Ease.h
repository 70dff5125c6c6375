#pragma once

#include <string_view>

namespace Engine {

/// How a tween gathers and loses speed.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InBack,
  OutBack,
  InOutBack,
  OutElastic,
  OutBounce,
};

/// Exactly 0 for a `progress` up to 0 and exactly 1 from 1 on; in between, some eases overshoot.
float Eased(Ease ease, float progress);

/// Templates spell an ease like its enumerator.
void FromText(std::string_view text, Ease& ease);

}  // namespace Engine
