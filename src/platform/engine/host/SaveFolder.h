#pragma once

#include <filesystem>
#include <string_view>

namespace Engine {

/// The folder of a player's files, held against other copies of the game for as long as this lives.
class SaveFolder {
 public:
  /// Creates the folder if need be. Throws `HostError` if that fails or another copy holds it.
  explicit SaveFolder(std::filesystem::path path);
  ~SaveFolder();
  SaveFolder(const SaveFolder&) = delete;
  SaveFolder& operator=(const SaveFolder&) = delete;

  /// The application's folder among the user's data.
  static std::filesystem::path DefaultPath(std::string_view application);

  const std::filesystem::path& Path() const { return m_Path; }

  /// Leaves the old file or the whole new one, whenever the process or the machine stops. Throws
  /// `std::system_error` if it had to leave the old one.
  void Replace(std::string_view name, std::string_view contents) const;

 private:
  std::filesystem::path m_Path;
  int m_Descriptor = -1;
};

}  // namespace Engine
