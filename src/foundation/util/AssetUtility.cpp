/*
 * Builds asset paths under Assets/GameMain by putting a bare name into a fixed pattern for its
 * kind. Configs, data tables and dictionaries also pass their load type through one helper that
 * picks the extension; the other kinds have a fixed one. Nothing here touches the disk, so a path
 * comes back whether or not the file exists.
 */
#include "foundation/util/AssetUtility.h"

#include <fmt/core.h>

#include "foundation/startup/GameEntry.h"
#include "platform/framework/data/LocalizationStore.h"

namespace Halvora::AssetUtility {
namespace {

using Framework::LoadType;

std::string_view Extension(LoadType loadType, std::string_view forText) {
  // A load type other than Text yields "bytes", so `forText` matters for Text alone.
  return loadType == LoadType::Text ? forText : "bytes";
}

}  // namespace

std::string GetConfigAsset(std::string_view name, LoadType loadType) {
  return fmt::format("Assets/GameMain/Configs/{0}.{1}", name, Extension(loadType, "txt"));
}

std::string GetDataTableAsset(std::string_view name, LoadType loadType) {
  return fmt::format("Assets/GameMain/GameDataTables/{0}.{1}", name, Extension(loadType, "csv"));
}

std::string GetDictionaryAsset(std::string_view name, LoadType loadType) {
  // The language is read on each call, so a path kept from before a language change still names
  // the old folder. Languages that are not Chinese share the English one.
  const bool chinese = Framework::IsChinese(GameEntry::Localization().Language());
  return fmt::format("Assets/GameMain/Localization/{0}/Dictionaries/{1}.{2}", chinese ? "Chinese" : "English",
                     name, Extension(loadType, "xml"));
}

std::string GetFontAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/Fonts/{0}.ttf", name);
}

std::string GetSceneAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/Scenes/{0}.scene", name);
}

std::string GetMusicAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/Music/{0}.mp3", name);
}

std::string GetSoundAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/Sounds/{0}.wav", name);
}

std::string GetEntityAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/Entities/{0}.prefab", name);
}

std::string GetUIFormAsset(std::string_view name) {
  // The name fills both the folder and the file: "Shop" gives
  // Assets/GameMain/UI/Shop/Resources/Shop.prefab.
  return fmt::format("Assets/GameMain/UI/{0}/Resources/{0}.prefab", name);
}

std::string GetUISoundAsset(std::string_view name) {
  return fmt::format("Assets/GameMain/UI/UISounds/{0}.wav", name);
}

}  // namespace Halvora::AssetUtility
