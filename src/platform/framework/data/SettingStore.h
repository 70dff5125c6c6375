#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/core/FrameworkComponent.h"
#include "platform/framework/text/JsonCodec.h"

namespace Framework {

/// Typed values by key in the engine's preferences. Changes reach the disk with the next `Save`.
class SettingStore : public FrameworkComponent {
 public:
  bool HasSetting(const std::string& key) const;
  void RemoveSetting(const std::string& key);

  /// Stored as 0 or 1; any other number reads as the fallback, with a warning.
  bool GetBool(const std::string& key, bool fallback = false) const {
    return GetInt(key, fallback, 0, 1) != 0;
  }
  void SetBool(const std::string& key, bool value) { SetInt(key, value); }

  int GetInt(const std::string& key, int fallback = 0) const;
  /// A stored number beyond the range reads as the fallback, with a warning.
  int GetInt(const std::string& key, int fallback, int least, int most) const;
  void SetInt(const std::string& key, int value);

  std::string GetString(const std::string& key, const std::string& fallback = {}) const;
  void SetString(const std::string& key, const std::string& value);

  /// The record stored as JSON text, or nothing when there is no text. Throws `JsonError`.
  template <class T>
  std::optional<T> GetObject(const std::string& key) const {
    const std::string text = GetString(key);
    if (text.empty()) return std::nullopt;
    return JsonCodec::ToObject<T>(text);
  }

  template <class T>
  void SetObject(const std::string& key, const T& record) {
    SetString(key, JsonCodec::ToJson(record));
  }

  /// Copies the text or number under the key to "KEY.damaged", or the first free of "KEY.damaged.1",
  /// "KEY.damaged.2" and on, where the next save of the key cannot reach it and no earlier copy is lost, and
  /// reports as a fault why it cannot be used.
  void SetAside(const std::string& key, std::string_view reason);

  void Save();
};

}  // namespace Framework
