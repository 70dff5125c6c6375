#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Engine {

class SaveFolder;

/// The saved integers and texts, by key. The newest store that lives is the current one.
class PreferencesStore {
 public:
  static constexpr std::string_view FileName = "preferences.json";

  /// An empty store that lives in memory only.
  PreferencesStore();
  /// Reads the file of a folder that outlives the store. A file that is not an object of values is set
  /// aside, and one that also holds values of other kinds is copied aside and read without them; both are
  /// reported. If that fails, or the file cannot be read, this throws `HostError` rather than risk writing
  /// over it.
  explicit PreferencesStore(const SaveFolder& folder);
  /// Does not flush.
  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  /// Throws `std::logic_error` if there is none.
  static PreferencesStore& Current();

  bool HasKey(std::string_view key) const { return m_Values.contains(key); }
  /// A key that is missing, or holds the other kind of value, gives the fallback.
  int GetInt(std::string_view key, int fallback = 0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  void SetInt(std::string_view key, int value);
  void SetString(std::string_view key, std::string_view value);
  void DeleteKey(std::string_view key);
  void DeleteAll();

  /// Writes what has changed to disk. A write that fails leaves the old file and returns false; the first
  /// failure of a run of them is reported, and the write that ends the run says how many failed.
  bool Flush();
  /// From now on nothing reaches the disk, and `Flush` does nothing: for a game that cannot run on what it
  /// found, whose save must stay as it is.
  void KeepFileAsItIs() { m_FileKept = true; }

 private:
  using Value = std::variant<std::int64_t, std::string>;

  void Load();
  bool Parse(std::string_view text, std::vector<std::string>& dropped);
  void Set(std::string_view key, Value value);

  std::map<std::string, Value, std::less<>> m_Values;
  const SaveFolder* m_Folder = nullptr;
  PreferencesStore* m_Previous = nullptr;
  bool m_Changed = false;
  bool m_FileKept = false;
  int m_FailedFlushes = 0;
  std::string m_FirstFailure;
};

}  // namespace Engine
