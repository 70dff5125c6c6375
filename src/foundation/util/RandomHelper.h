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

/// The draws, from `rangeMin` to `rangeMax` inclusive, that select the element at `index`.
struct WeightElement {
  int index = 0;
  int rangeMin = 0;
  int rangeMax = 0;
};

/// Draws among elements that outlive it. A draw runs from 0 to the total weight, both included, so the first
/// element has one chance more than its weight and a later element of weight 0 none.
template <IWeightRandomElement T>
class WeightRandom {
 public:
  explicit WeightRandom(std::span<const T> elements) : m_Elements(elements) {
    for (const T& element : elements) {
      const int index = static_cast<int>(m_WeightElements.size());
      const int rangeMin = index == 0 ? 0 : m_TotalWeight + 1;
      m_TotalWeight += element.Weight();
      m_WeightElements.push_back({index, rangeMin, m_TotalWeight});
    }
  }

  int TotalWeight() const { return m_TotalWeight; }
  std::span<const T> Elements() const { return m_Elements; }
  std::span<const WeightElement> weightElements() const { return m_WeightElements; }

  /// Null when there are no elements.
  const T* Pick() const {
    const int draw = Engine::Random::RangeInclusive(0, TotalWeight());
    for (const WeightElement& element : m_WeightElements)
      if (element.rangeMin <= draw && draw <= element.rangeMax) return &m_Elements[element.index];
    return nullptr;
  }

 private:
  std::span<const T> m_Elements;
  std::vector<WeightElement> m_WeightElements;
  int m_TotalWeight = 0;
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
