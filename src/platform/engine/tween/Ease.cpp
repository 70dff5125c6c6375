/*
 * Bends a progress from 0 to 1 into an eased one. Only the gathering shapes are written out; Out
 * and InOut derive the others from them. Shapes is indexed by the value of Ease and searched by
 * name, so its order must match the enum.
 */
#include "platform/engine/tween/Ease.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

namespace Engine {
namespace {

using Shape = float (*)(float);
constexpr float Pi = std::numbers::pi_v<float>;

float Line(float t) {
  return t;
}
float Sine(float t) {
  return 1 - std::cos(t * Pi / 2);
}
float Quad(float t) {
  return t * t;
}
float Cubic(float t) {
  return t * t * t;
}
float Quart(float t) {
  return Quad(Quad(t));
}

float Back(float t) {
  constexpr float TenPercentOvershoot = 1.70158f;
  // Below 0 until t is about 0.63, with its lowest point near -0.1 at t = 0.42.
  return t * t * (t + TenPercentOvershoot * (t - 1));
}

float Elastic(float t) {
  return std::exp2(10 * (t - 1)) * std::cos((1 - t) * Pi * 20 / 3);
}

/// Three parabolic hops, each twice as long as the last, and the rising half of a fourth.
float Bounce(float t) {
  const float x = t * 11;
  // The hops end at x = 1, 3, 7 and 15 and peak at 0.5, 2, 5 and 11, so t = 1 lands on the last
  // peak, where 4 * 4 / 16 = 1.
  const float halfWidth = x < 1 ? 0.5f : x < 3 ? 1.0f : x < 7 ? 2.0f : 4.0f;
  const float peak = 3 * halfWidth - 1;
  return (Quad(halfWidth) - Quad(x - peak)) / 16;
}

template <Shape In>
float Out(float t) {
  return 1 - In(1 - t);
}
template <Shape In>
float InOut(float t) {
  // Both halves meet at 0.5, since In(1) is 1.
  return t < 0.5f ? In(2 * t) / 2 : 1 - In(2 - 2 * t) / 2;
}

struct NamedShape {
  std::string_view Name;
  Shape Evaluate;
};

/// In the order of `Ease`.
constexpr auto Shapes = std::to_array<NamedShape>({
    {"Linear", Line},
    {"InSine", Sine},
    {"OutSine", Out<Sine>},
    {"InOutSine", InOut<Sine>},
    {"InQuad", Quad},
    {"OutQuad", Out<Quad>},
    {"InOutQuad", InOut<Quad>},
    {"InCubic", Cubic},
    {"OutCubic", Out<Cubic>},
    {"InOutCubic", InOut<Cubic>},
    {"InQuart", Quart},
    {"OutQuart", Out<Quart>},
    {"InOutQuart", InOut<Quart>},
    {"InBack", Back},
    {"OutBack", Out<Back>},
    {"InOutBack", InOut<Back>},
    {"OutElastic", Out<Elastic>},
    {"OutBounce", Out<Bounce>},
});
// Catches a missing entry, but not two that are swapped.
static_assert(Shapes.size() == static_cast<std::size_t>(Ease::OutBounce) + 1);

}  // namespace

float Eased(Ease ease, float progress) {
  if (progress <= 0) return 0;
  // The shapes need not be exact at the ends: Out<Elastic> would give about 1.0005 at 1.
  return progress < 1 ? Shapes[static_cast<std::size_t>(ease)].Evaluate(progress) : 1;
}

void FromText(std::string_view text, Ease& ease) {
  const auto found = std::ranges::find(Shapes, text, &NamedShape::Name);
  if (found == Shapes.end()) throw std::invalid_argument("unknown ease '" + std::string(text) + "'");
  ease = static_cast<Ease>(found - Shapes.begin());
}

}  // namespace Engine
