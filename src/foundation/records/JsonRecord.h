#pragma once

#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/host/DateTime.h"
#include "platform/framework/text/JsonCodec.h"

namespace Halvora {

/// A value inside a stored record, checked as it is read. Whatever is missing, of another type or out of
/// range throws a `Framework::JsonError` that names its path. The document must outlive it.
class JsonRecord {
 public:
  explicit JsonRecord(const Framework::Json& value, std::string path = "record")
      : m_Value(value), m_Path(std::move(path)) {}

  JsonRecord operator[](std::string_view member) const;
  std::vector<JsonRecord> Elements() const;

  bool Bool() const;
  /// Not negative.
  double Amount() const;
  Engine::DateTime Time() const { return Engine::DateTime::FromTicks(Ticks(0)); }
  /// From `least` to the ticks of the calendar's end.
  std::int64_t Ticks(std::int64_t least) const { return Integer(least, Engine::DateTime::MaxTicks); }
  int Int(int least = std::numeric_limits<int>::min(), int most = std::numeric_limits<int>::max()) const {
    return static_cast<int>(Integer(least, most));
  }
  /// An integer out of the range is brought to its nearer end, with a warning; only another type throws.
  std::int64_t Clamped(std::int64_t least, std::int64_t most) const;

  const std::string& Path() const { return m_Path; }
  /// The value as it is stored.
  const Framework::Json& Value() const { return m_Value; }

  /// Throws unless the condition holds; the complaint follows the path, as in "is listed twice".
  void Require(bool condition, std::string_view complaint) const;

 private:
  std::int64_t Integer(std::int64_t least, std::int64_t most) const;

  const Framework::Json& m_Value;
  std::string m_Path;
};

}  // namespace Halvora
