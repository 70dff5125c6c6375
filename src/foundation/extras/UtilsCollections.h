#pragma once

#include <algorithm>
#include <functional>
#include <numeric>
#include <ranges>
#include <vector>

namespace Halvora {

/// A collection that is null, like an action that is empty, is passed over.
namespace UtilsCollections {

/// The integers from 0 up to but not including `length`.
inline std::vector<int> GetSortIntArray(int length) {
  std::vector<int> numbers(std::max(length, 0));
  std::iota(numbers.begin(), numbers.end(), 0);
  return numbers;
}

template <class Map>
void DicDoSomething(
    const Map* map,
    const std::function<void(const typename Map::key_type&, const typename Map::mapped_type&)>& action) {
  if (!map || !action) return;
  for (const auto& [key, value] : *map) action(key, value);
}

/// Calls `action(item, index)` in order.
template <class List>
void ListDoSomething(const List* list,
                     const std::function<void(const std::ranges::range_value_t<List>&, int)>& action) {
  if (!list || !action) return;
  int index = 0;
  for (const auto& item : *list) action(item, index++);
}

}  // namespace UtilsCollections

namespace DictionaryExtension {

/// The value under the key, or a default one.
template <class Map>
typename Map::mapped_type TryGetValue(const Map& map, const typename Map::key_type& key) {
  const auto found = map.find(key);
  return found == map.end() ? typename Map::mapped_type{} : found->second;
}

}  // namespace DictionaryExtension
}  // namespace Halvora
