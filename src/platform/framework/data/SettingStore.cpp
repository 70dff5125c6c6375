#include "platform/framework/data/SettingStore.h"

#include "platform/engine/host/PreferencesStore.h"

namespace Framework {

using Engine::PreferencesStore;

bool SettingStore::HasSetting(const std::string& key) const {
  return PreferencesStore::Current().HasKey(key);
}

void SettingStore::RemoveSetting(const std::string& key) {
  PreferencesStore::Current().DeleteKey(key);
}

int SettingStore::GetInt(const std::string& key, int fallback) const {
  return PreferencesStore::Current().GetInt(key, fallback);
}

void SettingStore::SetInt(const std::string& key, int value) {
  PreferencesStore::Current().SetInt(key, value);
}

std::string SettingStore::GetString(const std::string& key, const std::string& fallback) const {
  return PreferencesStore::Current().GetString(key, fallback);
}

void SettingStore::SetString(const std::string& key, const std::string& value) {
  PreferencesStore::Current().SetString(key, value);
}

void SettingStore::Save() {
  PreferencesStore::Current().Flush();
}

}  // namespace Framework
