#pragma once

#include <cstddef>
#include <string>

#include "platform/framework/text/JsonCodec.h"

namespace Halvora {

/// An entry of a stored list that the data tables do not know, kept to be written back as it came and where
/// it stood. A list stored as two parallel lists keeps its entry of each.
struct KeptEntry {
  /// Its index in the stored list.
  std::size_t place = 0;
  /// The JSON texts as stored; `key` is empty for a single list.
  std::string key, value;
};

/// Inserts the JSON text into the list at the place, or at the end when the list is shorter. Entries put back
/// in the order of their places stand where they stood among the same others.
void PutBack(Framework::Json& list, std::size_t place, const std::string& text);

}  // namespace Halvora
