/*
 * Turns one 64-bit generator into integers and floats, all through a single draw between 0 and 1.
 * An override swaps itself in for that draw and puts back the one before it when destroyed, so
 * nested overrides must end in reverse order.
 */
#include "platform/engine/host/Random.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace Engine::Random {
namespace {

std::mt19937_64 generator{std::random_device{}()};
std::function<double()> overridingDraw;

// The standard distributions differ between libraries, which would make a seed mean different games.
double Draw() {
  return overridingDraw ? overridingDraw() : static_cast<double>(generator() >> 11) * 0x1p-53;
}

}  // namespace

void Seed(std::uint64_t seed) {
  generator.seed(seed);
}

int Range(int min, int limit) {
  return limit > min ? RangeInclusive(min, limit - 1) : min;
}

int RangeInclusive(int min, int max) {
  if (max < min) return min;
  const double width = static_cast<double>(max) - min;
  // The clamp matters when an override returns 1: for 1 to 6, floor(1 * 6) is 6, cut to the width
  // 5, which gives 6.
  return static_cast<int>(min + std::clamp(std::floor(Draw() * (width + 1)), 0.0, width));
}

float Range(float min, float max) {
  return std::lerp(min, max, Value());
}

float Value() {
  return static_cast<float>(Draw());
}

Override::Override(std::function<double()> draw)
    : m_Previous(std::exchange(overridingDraw, std::move(draw))) {}

Override::~Override() {
  overridingDraw = std::move(m_Previous);
}

}  // namespace Engine::Random
