/*
 * Reads and writes named settings straight through the current `PreferencesStore` and keeps no
 * copy of its own. The getters return the caller's fallback for a value they cannot use and log a
 * warning if the key is present. The setters do not flush; within this class, `Save` and
 * `SetAside` do.
 */
#include "platform/framework/data/SettingStore.h"

#include <fmt/core.h>

#include "platform/engine/host/Log.h"
#include "platform/engine/host/PreferencesStore.h"

namespace Framework {

using Engine::PreferencesStore;

namespace {

/// A stored value of another type reads as the fallback; say so, since the value is lost at the next save.
template <class Read>
void ReportWrongType(const std::string& key, const char* wanted, Read read) {
  // `read(n)` tells whether the getter returned the very fallback it was given. A stored value can
  // equal only one of two different fallbacks: a stored 0 passes `read(0)` but fails `read(1)`.
  // Passing both means that the fallback came back each time, so the value has another type.
  if (PreferencesStore::Current().HasKey(key) && read(0) && read(1))
    Engine::Log::Warning("[SettingStore]'{}' holds no {}, and reads as its default", key, wanted);
}

}  // namespace

bool SettingStore::HasSetting(const std::string& key) const {
  return PreferencesStore::Current().HasKey(key);
}

void SettingStore::RemoveSetting(const std::string& key) {
  PreferencesStore::Current().DeleteKey(key);
}

int SettingStore::GetInt(const std::string& key, int fallback) const {
  ReportWrongType(key, "number",
                  [&](int other) { return PreferencesStore::Current().GetInt(key, other) == other; });
  return PreferencesStore::Current().GetInt(key, fallback);
}

int SettingStore::GetInt(const std::string& key, int fallback, int least, int most) const {
  const int value = GetInt(key, fallback);
  // Both bounds are allowed values. Outside them the stored value is left untouched and only the
  // reading changes.
  if (value >= least && value <= most) return value;
  Engine::Log::Warning("[SettingStore]'{}' holds {}, beyond {} to {}, and reads as {}", key,
                       PreferencesStore::Current().GetInt(key), least, most, fallback);
  return fallback;
}

void SettingStore::SetInt(const std::string& key, int value) {
  PreferencesStore::Current().SetInt(key, value);
}

std::string SettingStore::GetString(const std::string& key, const std::string& fallback) const {
  ReportWrongType(key, "text", [&](int other) {
    // The two probes need different texts, so 0 gives one control character and 1 gives two.
    const std::string marker(other + 1, '\x01');
    return PreferencesStore::Current().GetString(key, marker) == marker;
  });
  return PreferencesStore::Current().GetString(key, fallback);
}

void SettingStore::SetString(const std::string& key, const std::string& value) {
  PreferencesStore::Current().SetString(key, value);
}

void SettingStore::SetAside(const std::string& key, std::string_view reason) {
  PreferencesStore& store = PreferencesStore::Current();
  std::string aside = key + ".damaged";
  // Looks for a free name, trying "key.damaged", then "key.damaged.1", "key.damaged.2" and so on,
  // so an earlier kept copy is not overwritten.
  for (int number = 1; store.HasKey(aside); ++number) aside = fmt::format("{}.damaged.{}", key, number);
  Engine::Log::Fault("[SettingStore]the stored \"{}\" cannot be used and is kept as \"{}\": {}", key, aside,
                     reason);
  // The number serves as the fallback of the text read, so a value stored as the number 42 is kept
  // as the text "42". The original key stays as it is.
  store.SetString(aside, store.GetString(key, std::to_string(store.GetInt(key))));
  // Flushed at once, so the kept copy does not depend on a later `Save`.
  store.Flush();
}

void SettingStore::Save() {
  PreferencesStore::Current().Flush();
}

}  // namespace Framework
