#pragma once

#include "platform/framework/data/LocalizationStore.h"

namespace Halvora {

/// Reads dictionaries of the form `<Dictionaries><Dictionary><String Key="" Value=""/>`. It stops at the
/// first fault, and keeps the texts read until then.
class XmlLocalizationHelper final : public Framework::LocalizationHelper {
 public:
  bool ParseDictionary(Framework::LocalizationStore& store, std::string_view text,
                       const Framework::UserData& userData) override;
};

}  // namespace Halvora
