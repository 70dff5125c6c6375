#pragma once

namespace Orvel::Math {

/// The Fibonacci numbers 0, 1, 1, 2, ... from index 0. Past index 46 they stay at the largest `int`.
class Fibonacci {
 public:
  static int Calc(int n);
  int operator[](int n) const { return Calc(n); }
};

/// The growth curves of the magic store keepers.
namespace MathLib {

inline int fib(int n) {
  return Fibonacci::Calc(n);
}

/// Member `n` of x(1) = baseVal, x(2) = baseVal + addVal, x(k) = x(k-1) + x(k-2) + addVal. It stays at the
/// largest `float` instead of becoming infinite.
float fib2(int n, float baseVal, float addVal);

}  // namespace MathLib
}  // namespace Orvel::Math
