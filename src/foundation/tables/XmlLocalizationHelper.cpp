/*
 * Parses a dictionary's XML with pugixml and adds its entries to the store one by one. Each fault
 * is logged and ends the parse with false.
 */
#include "foundation/tables/XmlLocalizationHelper.h"

#include <pugixml.hpp>

#include "platform/framework/core/FrameworkLog.h"

namespace Halvora {

using Framework::FrameworkLog;

bool XmlLocalizationHelper::ParseDictionary(Framework::LocalizationStore& store, std::string_view text,
                                            const Framework::UserData&) {
  // Returns false so that a caller can log and leave in one statement. The warning carries the
  // whole dictionary text.
  const auto fail = [text](std::string_view reason) {
    FrameworkLog::Warning("Can not parse dictionary '{0}' with exception '{1}'.", text, reason);
    return false;
  };

  pugi::xml_document document;
  // The length is passed along because a view need not end in a null character.
  if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
    return fail(parsed.description());
  }
  const pugi::xml_node root = document.child("Dictionaries");
  if (!root) return fail("There is no Dictionaries element");

  for (const pugi::xml_node dictionary : root.children("Dictionary")) {
    for (const pugi::xml_node entry : dictionary.children("String")) {
      const pugi::xml_attribute key = entry.attribute("Key");
      const pugi::xml_attribute value = entry.attribute("Value");
      // Only a missing attribute counts as a fault; one that is present but empty passes this
      // check.
      if (!key || !value) return fail("A String lacks its Key or its Value");
      if (!store.AddRawString(key.value(), value.value())) {
        FrameworkLog::Warning("Can not add raw string with key '{0}' which may be invalid or duplicate.",
                              key.value());
        return false;
      }
    }
  }
  // A root element without entries also ends here, as a success.
  return true;
}

}  // namespace Halvora
