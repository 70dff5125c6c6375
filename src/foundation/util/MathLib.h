#pragma once

#include <vector>

namespace Orvel::Math {

/// The Fibonacci numbers 0, 1, 1, 2, ... from index 0. Past index 46 they stay at the largest `int`.
/// Computes each number afresh; the cache stays empty, so `Size` is 0 until something fills it.
class Fibonacci {
 public:
  static int Calc(int n);
  int operator[](int n) const { return Calc(n); }

  int Size() const { return static_cast<int>(cachedFibonacci.size()); }
  int MaxCachedIndex() const { return m_MaxCachedIndex; }
  void Reset() {
    cachedFibonacci.clear();
    m_MaxCachedIndex = -1;
  }

 private:
  std::vector<int> cachedFibonacci;
  int m_MaxCachedIndex = -1;
};

/// The growth curves of the magic store keepers.
namespace MathLib {

/// The one sequence that the keepers' prices read.
inline const Fibonacci fibonacci;

inline int fib(int n) {
  return Fibonacci::Calc(n);
}

/// Member `n` of x(1) = baseVal, x(2) = baseVal + addVal, x(k) = x(k-1) + x(k-2) + addVal. It stays at the
/// largest `float` instead of becoming infinite.
float fib2(int n, float baseVal, float addVal);

}  // namespace MathLib
}  // namespace Orvel::Math
