/*
 * Holds texts and whole numbers in memory and keeps them in a JSON file when given a folder.
 * `Load` fills the map once at construction; after that the setters and deletions change the map
 * and raise `m_Changed`, and `Flush` writes the whole map out. Open stores form a chain through
 * `m_Previous`, whose newest member is what `Current` returns.
 */
#include "platform/engine/host/PreferencesStore.h"

#include <fmt/format.h>
#include <algorithm>
#include <fstream>
#include <limits>

#include <nlohmann/json.hpp>
#include <utility>
#include <vector>

#include "platform/engine/host/DateTime.h"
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
  // Reading fewer bytes than the size promised also counts as a failure.
  if (!std::ifstream(path, std::ios::binary).read(text.data(), std::ssize(text))) {
    throw std::system_error(errno, std::generic_category());
  }
  return text;
}

/// The first free name beside a damaged file, so that no earlier one is overwritten.
fs::path AsideName(const fs::path& path) {
  fs::path aside = path.string() + ".damaged";
  // With ".damaged" and ".damaged.1" both taken, the result ends in ".damaged.2".
  for (int number = 1; fs::exists(aside); ++number)
    aside = fmt::format("{}.damaged.{}", path.string(), number);
  return aside;
}

}  // namespace

PreferencesStore::PreferencesStore() : m_Previous(std::exchange(currentStore, this)) {}

// Delegating first means the object counts as built before `Load` runs. If `Load` throws, the
// destructor still runs and takes the store out of the chain. The folder is kept by address and
// must outlive the store.
PreferencesStore::PreferencesStore(const SaveFolder& folder) : PreferencesStore() {
  m_Folder = &folder;
  Load();
}

PreferencesStore::~PreferencesStore() {
  // Searches the chain for the link to this store, so stores may end in any order. With A, B and C
  // opened in turn, ending B makes C point to A.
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
  // A key that holds a text gives the fallback; nothing is converted.
  if (entry == m_Values.end() || !std::holds_alternative<std::int64_t>(entry->second)) return fallback;
  using Limits = std::numeric_limits<int>;
  // The file can hold numbers wider than an int: 3000000000 is read as 2147483647.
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
  // Must come before the clearing, which would make the map look empty already.
  m_Changed |= !m_Values.empty();
  m_Values.clear();
}

bool PreferencesStore::Flush() {
  // Having nothing to write counts as success.
  if (!m_Folder || !m_Changed || m_FileKept) return true;
  json document = json::object();
  for (const auto& [key, value] : m_Values) {
    document[key] = std::visit([](const auto& held) { return json(held); }, value);
  }
  const fs::path path = m_Folder->Path() / FileName;
  try {
    // Bytes that are not valid UTF-8 are replaced. By default `dump` would throw a JSON exception,
    // which the handler below does not catch.
    m_Folder->Replace(FileName, document.dump(2, ' ', false, json::error_handler_t::replace) + '\n');
  } catch (const std::system_error& error) {
    // A full disk or a read-only folder fails every save until it is mended: say so once, not at each.
    if (m_FailedFlushes++ == 0) {
      m_FirstFailure = fmt::format("{} ({})", DateTime::Now().ToString(), error.code().message());
      Log::Fault("Cannot save {}: {}. The last save stays as it was, and the game tries again at each save",
                 path.string(), error.code().message());
    }
    // `m_Changed` stays set, so the next call tries again even if no value has changed since.
    return false;
  }
  if (m_FailedFlushes > 0) {
    // Resets the count, so that a later failure is reported as a first one again.
    Log::Warning("Saved {} again, after {} failed tries since {}", path.string(),
                 std::exchange(m_FailedFlushes, 0), m_FirstFailure);
  }
  m_Changed = false;
  return true;
}

void PreferencesStore::Load() {
  const fs::path path = m_Folder->Path() / FileName;
  // Filesystem errors derive from `std::system_error`, so a failed check, read, rename or copy
  // ends in the same `HostError`.
  try {
    if (!fs::exists(path)) return;
    const std::string text = ReadFile(path);
    std::vector<std::string> dropped;
    // A failed parse has stored nothing, so the store starts out empty.
    if (!Parse(text, dropped)) {
      const fs::path aside = AsideName(path);
      fs::rename(path, aside);
      Log::Fault("{} is damaged and has been set aside as {}", path.string(), aside.filename().string());
    } else if (!dropped.empty()) {
      // The other values are still good: the game goes on with them, and the file is kept whole beside.
      const fs::path aside = AsideName(path);
      // Copied before the store is marked as changed: if the copy fails, this throws and the
      // original is not rewritten.
      fs::copy_file(path, aside);
      Log::Fault("{} holds {} that cannot be stored and are left out: {}; the file is kept as {}",
                 path.string(), dropped.size() == 1 ? "a value" : "values", fmt::join(dropped, ", "),
                 aside.filename().string());
      // Makes the next `Flush` write the file without the dropped values, so a later start does
      // not report them and copy the file again.
      m_Changed = true;
    }
  } catch (const std::system_error& error) {
    throw HostError(fmt::format("Cannot read {}: {}", path.string(), error.code().message()));
  }
}

/// False unless the text is an object. Its members that are neither texts nor whole numbers are named in
/// `dropped`; a whole number beyond the stored range is brought to its end.
bool PreferencesStore::Parse(std::string_view text, std::vector<std::string>& dropped) {
  // With exceptions off, malformed text gives a discarded value, which is not an object.
  const json document = json::parse(text, nullptr, /*allow_exceptions=*/false);
  if (!document.is_object()) return false;
  for (const auto& [key, value] : document.items()) {
    if (value.is_string()) {
      m_Values[key] = value.get<std::string>();
    } else if (value.is_number_unsigned()) {
      // This case comes before the signed one because `is_number_integer` is true for unsigned
      // numbers too. 18446744073709551615 is stored as 9223372036854775807.
      m_Values[key] = static_cast<std::int64_t>(
          std::min<std::uint64_t>(value.get<std::uint64_t>(), std::numeric_limits<std::int64_t>::max()));
    } else if (value.is_number_integer()) {
      m_Values[key] = value.get<std::int64_t>();
    } else {
      // A 1.5 under the key a is listed as "a" (number).
      dropped.push_back(fmt::format("\"{}\" ({})", key, value.type_name()));
    }
  }
  return true;
}

void PreferencesStore::Set(std::string_view key, Value value) {
  const auto [entry, added] = m_Values.try_emplace(std::string(key));
  // A new entry starts with a default value that may equal the one being set, so being added
  // counts as a change by itself. Setting an equal value again does not.
  m_Changed |= added || entry->second != value;
  entry->second = std::move(value);
}

}  // namespace Engine
