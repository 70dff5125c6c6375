/*
 * Checks a dictionary's name, gives the store its XML parser and asks it to load the matching
 * asset.
 */
#include "foundation/tables/LocalizationExtension.h"

#include "foundation/Constants.h"
#include "foundation/tables/XmlLocalizationHelper.h"
#include "foundation/util/AssetUtility.h"
#include "platform/framework/core/FrameworkLog.h"

namespace Halvora::LocalizationExtension {

void LoadDictionary(Framework::LocalizationStore& store, const std::string& dictionaryName,
                    Framework::LoadType loadType, Framework::UserData userData) {
  // An empty name ends here with a warning, and the store is left as it was.
  if (dictionaryName.empty()) {
    Framework::FrameworkLog::Warning("Dictionary name is invalid.");
    return;
  }
  // Set before the load is requested, so that the parser is in place when the text arrives. Making
  // a new one for each call loses nothing, since the helper keeps no state.
  store.SetHelper(std::make_unique<XmlLocalizationHelper>());
  store.LoadDictionary({.DictionaryName = dictionaryName,
                        .AssetName = AssetUtility::GetDictionaryAsset(dictionaryName, loadType),
                        .Priority = Constant::AssetPriority::DictionaryAsset,
                        .UserData = std::move(userData)});
}

}  // namespace Halvora::LocalizationExtension
