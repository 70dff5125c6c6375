/*
 * Reads back the maps and lists that SaveDatas wrote as text. The public functions only fix the
 * types: ReadList cuts the stored text into items, and ReadMap builds on it by reading each item
 * as a key and a value.
 */
#include "foundation/extras/UtilsTableData.h"

#include <concepts>

#include "foundation/util/Numbers.h"
#include "foundation/util/Text.h"

namespace Halvora::UtilsTableData {
namespace {

template <class T>
T Convert(std::string_view text) {
  if constexpr (std::same_as<T, std::string>) {
    return T(text);
  } else {
    return Util::TryParseNumber<T>(text).value_or(0);
  }
}

template <class Item>
std::vector<Item> ReadList(std::string_view key) {
  if (key.empty()) return {};
  const std::string text = Engine::PreferencesStore::Current().GetString(key);
  auto pieces = Util::Split(text, '|');
  // The writer ends each item with a separator, so in "3|7|" the piece after the last one is no
  // item and must go before the conversion.
  pieces.pop_back();

  std::vector<Item> items;
  for (const std::string_view piece : pieces) items.push_back(Convert<Item>(piece));
  return items;
}

template <class Key, class Value>
std::map<Key, Value> ReadMap(std::string_view key) {
  constexpr bool KeepFirst = std::same_as<Key, std::string>;
  std::map<Key, Value> pairs;
  for (const std::string& piece : ReadList<std::string>(key)) {
    const auto parts = Util::Split(piece, ',');
    // A piece without a comma has no value and is skipped.
    if (parts.size() < 2) continue;
    // Number keys that cannot be read all become 0 and so share one entry.
    const auto [entry, isNew] = pairs.try_emplace(Convert<Key>(parts[0]));
    // For "1,5|1,8|" a map with int keys ends with 8, one with string keys with 5.
    if (isNew || !KeepFirst) entry->second = Convert<Value>(parts[1]);
  }
  return pairs;
}

}  // namespace

std::map<std::string, std::string> GetStringStringDatasFromCache(std::string_view key) {
  return ReadMap<std::string, std::string>(key);
}

std::map<int, int> GetIntIntDatasFromCache(std::string_view key) {
  return ReadMap<int, int>(key);
}

std::map<int, double> GetIntDoubleDatasFromCache(std::string_view key) {
  return ReadMap<int, double>(key);
}

std::map<int, std::string> GetIntStringDatasFromCache(std::string_view key) {
  return ReadMap<int, std::string>(key);
}

std::map<int, std::int64_t> GetIntLongDatasFromCache(std::string_view key) {
  return ReadMap<int, std::int64_t>(key);
}

std::vector<int> GetIntListFromCache(std::string_view key) {
  return ReadList<int>(key);
}

std::vector<std::int64_t> GetLongListFromCache(std::string_view key) {
  return ReadList<std::int64_t>(key);
}

}  // namespace Halvora::UtilsTableData
