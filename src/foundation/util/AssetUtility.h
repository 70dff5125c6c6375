/*
 * Maps bare names, without folder or extension, to the path strings of the project's asset kinds.
 */
#pragma once

#include <string>
#include <string_view>

#include "platform/framework/resource/ResourceLoader.h"

/// Where each kind of asset lives.
namespace Halvora::AssetUtility {

// `loadType` decides the extension: "shop" ends in shop.txt as Text, otherwise in shop.bytes.
std::string GetConfigAsset(std::string_view name, Framework::LoadType loadType);
// Tables loaded as Text end in .csv instead.
std::string GetDataTableAsset(std::string_view name, Framework::LoadType loadType);
/// In the folder of the current language.
std::string GetDictionaryAsset(std::string_view name, Framework::LoadType loadType);
std::string GetFontAsset(std::string_view name);
std::string GetSceneAsset(std::string_view name);
std::string GetMusicAsset(std::string_view name);
std::string GetSoundAsset(std::string_view name);
std::string GetEntityAsset(std::string_view name);
std::string GetUIFormAsset(std::string_view name);
std::string GetUISoundAsset(std::string_view name);

}  // namespace Halvora::AssetUtility
