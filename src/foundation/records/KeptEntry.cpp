/*
 * Parses a kept entry's text and inserts the value into the list; place 5 in a list of 3 becomes
 * 3.
 */
#include "foundation/records/KeptEntry.h"

#include <algorithm>
#include <nlohmann/json.hpp>

namespace Halvora {

void PutBack(Framework::Json& list, std::size_t place, const std::string& text) {
  const auto at = static_cast<std::ptrdiff_t>(std::min(place, list.size()));
  list.insert(list.begin() + at, Framework::Json::parse(text));
}

}  // namespace Halvora
