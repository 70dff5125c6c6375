#pragma once

#include <algorithm>
#include <concepts>
#include <ranges>
#include <span>
#include <vector>

#include "platform/engine/host/Random.h"

namespace Halvora::Util {

/// Something that can be drawn by weight.
template <class T>
concept IWeightRandomElement = requires(const T& element) {
  { element.Weight() } -> std::convertible_to<int>;
};

namespace RandomHelper {

/// Draws among elements that outlive it. A draw runs from 0 to the total weight, both included, so the first
/// element has one chance more than its weight.
template <IWeightRandomElement T>
class WeightRandom {
 public:
  explicit WeightRandom(std::span<const T> elements) : m_Elements(elements) {
    for (const T& element : elements) m_RangeEnds.push_back(TotalWeight() + element.Weight());
  }

  int TotalWeight() const { return m_RangeEnds.empty() ? 0 : m_RangeEnds.back(); }

  /// Null when there are no elements.
  const T* Pick() const {
    const int draw = Engine::Random::RangeInclusive(0, TotalWeight());
    const auto found = std::ranges::lower_bound(m_RangeEnds, draw);
    return found == m_RangeEnds.end() ? nullptr : &m_Elements[found - m_RangeEnds.begin()];
  }

 private:
  std::span<const T> m_Elements;
  std::vector<int> m_RangeEnds;
};

/// `count` independent draws, as pointers into `elements`; one element may come more than once.
template <std::ranges::contiguous_range Range, class T = std::ranges::range_value_t<Range>>
std::vector<const T*> GetRandom(const Range& elements, int count) {
  const WeightRandom<T> random(elements);
  std::vector<const T*> picks;
  for (int i = 0; i < count; ++i) picks.push_back(random.Pick());
  return picks;
}

}  // namespace RandomHelper
}  // namespace Halvora::Util
