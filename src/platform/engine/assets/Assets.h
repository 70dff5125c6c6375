#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace Engine {

/// An asset that is missing or wrong. The message begins with the file and, where there is one, the line.
struct AssetError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// The world's service that finds files by asset paths such as "Assets/GameMain/Scenes/Launch.scene".
class Assets {
 public:
  static Assets& Current();

  /// The folder that holds `GameMain`; at first the one in the source tree.
  void SetFolder(std::filesystem::path folder) { m_Folder = std::move(folder); }
  /// A leading "Assets/" stands for the folder and may be left out.
  std::filesystem::path Path(std::string_view asset) const;
  bool Exists(std::string_view asset) const;
  /// Throws `AssetError`.
  std::string ReadText(std::string_view asset) const;

 private:
  std::filesystem::path m_Folder = HALVORA_SOURCE_DIR "/Assets";
};

}  // namespace Engine
