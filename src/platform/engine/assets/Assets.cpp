/*
 * Resolves asset names against one folder and reads the files whole. The folder belongs to the
 * current world's `Assets` service.
 */
#include "platform/engine/assets/Assets.h"

#include <fstream>
#include <iterator>

#include "platform/engine/scene/World.h"

namespace Engine {

Assets& Assets::Current() {
  return World::Current().Service<Assets>();
}

std::filesystem::path Assets::Path(std::string_view asset) const {
  constexpr std::string_view Prefix = "Assets/";
  // "Assets/GameMain/a.txt" and "GameMain/a.txt" give the same path.
  if (asset.starts_with(Prefix)) asset.remove_prefix(Prefix.size());
  return m_Folder / asset;
}

bool Assets::Exists(std::string_view asset) const {
  std::error_code ignored;
  // The overload with an error code answers false instead of throwing when the path cannot be
  // examined.
  return std::filesystem::is_regular_file(Path(asset), ignored);
}

std::string Assets::ReadText(std::string_view asset) const {
  std::ifstream file(Path(asset), std::ios::binary);
  // Opening a folder can succeed on some platforms, so the stream's state alone is not enough.
  if (!file || !Exists(asset)) throw AssetError(std::string(asset) + ": cannot read " + Path(asset).string());
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace Engine
