#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/core/FrameworkComponent.h"
#include "platform/framework/core/PoolEventArgs.h"
#include "platform/framework/core/UserData.h"
#include "platform/framework/data/Language.h"
#include "platform/framework/text/Format.h"

namespace Framework {

class LocalizationStore;

/// Which dictionary to load, and from where.
struct DictionaryRequest {
  std::string DictionaryName;
  std::string AssetName = {};
  int Priority = 0;
  Framework::UserData UserData = {};
};

struct LoadDictionarySuccessEventArgs : PoolEventArgs, DictionaryRequest {};

struct LoadDictionaryFailureEventArgs : PoolEventArgs, DictionaryRequest {
  std::string ErrorMessage;
};

/// Knows the format of the dictionary files.
class LocalizationHelper {
 public:
  virtual ~LocalizationHelper() = default;

  /// Adds the text's entries to the store; false fails the load.
  virtual bool ParseDictionary(LocalizationStore& store, std::string_view text, const UserData& userData) = 0;
};

/// The texts that the player reads, by key. It also answers for the `key` attribute of templates' texts.
class LocalizationStore : public FrameworkComponent {
 public:
  Framework::Language Language() const { return m_Language; }
  void SetLanguage(Framework::Language language) { m_Language = language; }

  /// Must be set before a dictionary is read.
  void SetHelper(std::unique_ptr<LocalizationHelper> helper) { m_Helper = std::move(helper); }

  /// Reads the dictionary on a later frame; the outcome arrives through the event pool.
  void LoadDictionary(DictionaryRequest request);

  /// Refuses an empty key and one that is present already.
  bool AddRawString(std::string key, std::string value);
  bool HasRawString(std::string_view key) const { return m_Strings.contains(key); }

  /// The key's text as written. A missing key is logged and stands in for its text.
  std::string GetString(std::string_view key) const;

  /// The key's text with its placeholders filled.
  template <class... Args>
  std::string GetString(std::string_view key, const Args&... arguments) const {
    return Format(GetString(key), arguments...);
  }

 private:
  void OnCreate() override;

  Framework::Language m_Language = Framework::Language::Unspecified;
  std::unique_ptr<LocalizationHelper> m_Helper;
  std::map<std::string, std::string, std::less<>> m_Strings;
  /// The last key that `AddRawString` refused, which is what a failed dictionary is reported by.
  std::optional<std::string> m_Refused;
};

}  // namespace Framework
