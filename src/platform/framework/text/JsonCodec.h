#pragma once

#include <nlohmann/json_fwd.hpp>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Framework {

/// A JSON value that keeps its members in the order written. Source files that look inside one include
/// <nlohmann/json.hpp>.
using Json = nlohmann::ordered_json;

/// A text is not JSON, or not the JSON of the record that was asked for.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Converts saved records to JSON text and back. A record takes part through the free functions
/// `to_json(Json&, const T&)` and `from_json(const Json&, T&)`, which also do what must follow a read.
class JsonCodec {
 public:
  template <class T, class Document = Json>
  static std::string ToJson(const T& record) {
    return Write(Document(record));
  }

  /// Throws `JsonError`, whatever the record's conversion threw.
  template <class T, class Document = Json>
  static T ToObject(std::string_view text) {
    try {
      const Document document = Parse(text);
      return document.template get<T>();
    } catch (const std::exception& error) {
      throw JsonError(error.what());
    }
  }

  /// Compact text that always reads back: an infinity becomes the largest number of its sign, and NaN 0.
  static std::string Write(Json document);

  /// Throws `JsonError`, also for nesting far deeper than any record's.
  static Json Parse(std::string_view text);
};

}  // namespace Framework
