/*
 * Walks a parsed JSON document and checks each value as it is read. Stepping into a member or a
 * list yields new records whose path has grown by that step, and the readers put their checks
 * through `Require`, so a complaint reads like "record.shopsList[2].level is out of range".
 */
#include "foundation/records/JsonRecord.h"

#include <fmt/core.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/engine/host/Log.h"

namespace Halvora {

JsonRecord JsonRecord::operator[](std::string_view member) const {
  const auto found = m_Value.find(member);
  // `find` also gives `end()` on a value that is not an object, so a list or number asked for a
  // member ends in this same complaint.
  Require(found != m_Value.end(), fmt::format("has no member \"{}\"", member));
  return JsonRecord(*found, fmt::format("{}.{}", m_Path, member));
}

std::vector<JsonRecord> JsonRecord::Elements() const {
  Require(m_Value.is_array(), "is not a list");
  std::vector<JsonRecord> elements;
  for (const Framework::Json& element : m_Value) {
    elements.emplace_back(element, fmt::format("{}[{}]", m_Path, elements.size()));
  }
  return elements;
}

bool JsonRecord::Bool() const {
  Require(m_Value.is_boolean(), "is neither true nor false");
  return m_Value.get<bool>();
}

double JsonRecord::Amount() const {
  Require(m_Value.is_number() && m_Value.get<double>() >= 0, "is not an amount");
  return m_Value.get<double>();
}

std::int64_t JsonRecord::Integer(std::int64_t least, std::int64_t most) const {
  Require(m_Value.is_number_integer(), "is not an integer");
  // An unsigned value above the signed maximum, such as 2^63, would turn negative in the signed
  // read below and could pass a range that allows negatives.
  const bool fits =
      !m_Value.is_number_unsigned() || std::in_range<std::int64_t>(m_Value.get<std::uint64_t>());
  const auto value = m_Value.get<std::int64_t>();
  Require(fits && value >= least && value <= most, "is out of range");
  return value;
}

std::int64_t JsonRecord::Clamped(std::int64_t least, std::int64_t most) const {
  Require(m_Value.is_number_integer(), "is not an integer");
  // The same oversized value counts as the signed maximum here, so it is clamped to `most` and
  // not, as a negative, to `least`.
  const std::int64_t value =
      m_Value.is_number_unsigned() && !std::in_range<std::int64_t>(m_Value.get<std::uint64_t>())
          ? std::numeric_limits<std::int64_t>::max()
          : m_Value.get<std::int64_t>();
  const std::int64_t clamped = std::clamp(value, least, most);
  if (clamped != value) {
    Engine::Log::Warning("{} is {}, beyond {} to {}, and reads as {}", m_Path, m_Value.dump(), least, most,
                         clamped);
  }
  return clamped;
}

void JsonRecord::Require(bool condition, std::string_view complaint) const {
  if (!condition) throw Framework::JsonError(fmt::format("{} {}", m_Path, complaint));
}

}  // namespace Halvora
