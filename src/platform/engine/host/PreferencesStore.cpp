#include "platform/engine/host/PreferencesStore.h"

#include <algorithm>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/host/HostError.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/host/SaveFolder.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

PreferencesStore* currentStore = nullptr;

std::string ReadFile(const fs::path& path) {
  std::string text(fs::file_size(path), '\0');
  if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) {
    throw std::system_error(errno, std::generic_category());
  }
  return text;
}

/// Renames a damaged file without overwriting an earlier one, and returns its new path.
fs::path SetAside(const fs::path& path) {
  fs::path aside = path.string() + ".damaged";
  for (int number = 1; fs::exists(aside); ++number)
    aside = fmt::format("{}.damaged.{}", path.string(), number);
  fs::rename(path, aside);
  return aside;
}

}  // namespace

PreferencesStore::PreferencesStore() : m_Previous(std::exchange(currentStore, this)) {}

PreferencesStore::PreferencesStore(const SaveFolder& folder) : PreferencesStore() {
  m_Folder = &folder;
  Load();
}

PreferencesStore::~PreferencesStore() {
  PreferencesStore** link = &currentStore;
  while (*link != this) link = &(*link)->m_Previous;
  *link = m_Previous;
}

PreferencesStore& PreferencesStore::Current() {
  if (!currentStore) throw std::logic_error("No preferences store is open");
  return *currentStore;
}

int PreferencesStore::GetInt(std::string_view key, int fallback) const {
  const auto entry = m_Values.find(key);
  if (entry == m_Values.end() || !std::holds_alternative<std::int64_t>(entry->second)) return fallback;
  using Limits = std::numeric_limits<int>;
  return static_cast<int>(
      std::clamp<std::int64_t>(std::get<std::int64_t>(entry->second), Limits::min(), Limits::max()));
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
  const auto entry = m_Values.find(key);
  const std::string* text = entry == m_Values.end() ? nullptr : std::get_if<std::string>(&entry->second);
  return text ? *text : std::string(fallback);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
  Set(key, std::int64_t{value});
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value));
}

void PreferencesStore::DeleteKey(std::string_view key) {
  m_Changed |= m_Values.erase(std::string(key)) > 0;
}

void PreferencesStore::DeleteAll() {
  m_Changed |= !m_Values.empty();
  m_Values.clear();
}

bool PreferencesStore::Flush() {
  if (!m_Folder || !m_Changed) return true;
  json document = json::object();
  for (const auto& [key, value] : m_Values) {
    document[key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  try {
    m_Folder->Replace(FileName, document.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
  } catch (const std::system_error& error) {
    Log::Fault("Cannot save {}: {}", (m_Folder->Path() / FileName).string(), error.code().message());
    return false;
  }
  m_Changed = false;
  return true;
}

void PreferencesStore::Load() {
  const fs::path path = m_Folder->Path() / FileName;
  try {
    if (!fs::exists(path) || Parse(ReadFile(path))) return;
    Log::Fault("{} is damaged and has been set aside as {}", path.string(),
               SetAside(path).filename().string());
  } catch (const std::system_error& error) {
    throw HostError(fmt::format("Cannot read {}: {}", path.string(), error.code().message()));
  }
}

bool PreferencesStore::Parse(std::string_view text) {
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  const auto isStorable = [](const json& value) { return value.is_string() || value.is_number_integer(); };
  if (!document.is_object() || !std::all_of(document.begin(), document.end(), isStorable)) return false;
  for (const auto& [key, value] : document.items()) {
    m_Values[key] = value.is_string() ? Value(value.get<std::string>()) : Value(value.get<std::int64_t>());
  }
  return true;
}

void PreferencesStore::Set(std::string_view key, Value value) {
  const auto [entry, added] = m_Values.try_emplace(std::string(key));
  m_Changed |= added || entry->second != value;
  entry->second = std::move(value);
}

}  // namespace Engine
