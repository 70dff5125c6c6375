#pragma once

#include <fmt/core.h>

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/host/PreferencesStore.h"

/// Keeps small maps and lists in the preferences, as "key,value|key,value|" and "item|item|". Texts must be
/// free of both separators. A number that cannot be read gives 0.
namespace Halvora::UtilsTableData {

template <class Key, class Value>
void SaveDatas(std::string_view key, const std::map<Key, Value>& pairs) {
  std::string text;
  for (const auto& [first, second] : pairs) text += fmt::format("{0},{1}|", first, second);
  Engine::PreferencesStore::Current().SetString(key, text);
}

template <class Item>
void SaveDatas(std::string_view key, const std::vector<Item>& items) {
  std::string text;
  for (const Item& item : items) text += fmt::format("{0}|", item);
  Engine::PreferencesStore::Current().SetString(key, text);
}

/// Of two pairs with one key, this keeps the first; the other maps keep the last.
std::map<std::string, std::string> GetStringStringDatasFromCache(std::string_view key);
std::map<int, int> GetIntIntDatasFromCache(std::string_view key);
std::map<int, double> GetIntDoubleDatasFromCache(std::string_view key);
std::map<int, std::string> GetIntStringDatasFromCache(std::string_view key);
std::map<int, std::int64_t> GetIntLongDatasFromCache(std::string_view key);
std::vector<int> GetIntListFromCache(std::string_view key);
std::vector<std::int64_t> GetLongListFromCache(std::string_view key);

}  // namespace Halvora::UtilsTableData
