/*
 * Computes two growing sequences by iteration and caps them at the limits of their type.
 */
#include "foundation/util/MathLib.h"

#include <cmath>
#include <limits>
#include <utility>

namespace Orvel::Math {

int Fibonacci::Calc(int n) {
  constexpr int Largest = std::numeric_limits<int>::max();
  int before = 1;
  int current = 0;
  for (int i = 0; i < n; ++i) {
    // Tested before adding, since signed overflow is undefined: index 47 would be 2971215073, so
    // the result is 2147483647.
    if (current > Largest - before) return Largest;
    before = std::exchange(current, current + before);
  }
  return current;
}

float MathLib::fib2(int n, float baseVal, float addVal) {
  // With baseVal 10 and addVal 5 the members run 10, 15, 30, 50; an `n` below 2 gives baseVal.
  float before = 0;
  float current = baseVal;
  for (int i = 1; i < n; ++i) {
    before = std::exchange(current, current + before + addVal);
    // The sign is kept, so a falling sequence stops at the lowest finite value.
    if (std::isinf(current)) return std::copysign(std::numeric_limits<float>::max(), current);
  }
  return current;
}

}  // namespace Orvel::Math
