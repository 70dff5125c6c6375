#pragma once

#include <string>

#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/resource/ResourceLoader.h"

namespace Halvora::LocalizationExtension {

/// Starts loading that dictionary in the current language; the event pool tells the outcome.
void LoadDictionary(Framework::LocalizationStore& store, const std::string& dictionaryName,
                    Framework::LoadType loadType, Framework::UserData userData = {});

}  // namespace Halvora::LocalizationExtension
