#include "platform/framework/text/JsonCodec.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>

namespace Framework {
namespace {

/// Copying and writing a value recurse, so a damaged file must not choose the depth.
constexpr int MaxDepth = 64;

/// JSON has no form for numbers that are not finite; left alone they would be written as null.
void MakeFinite(Json& value) {
  if (value.is_structured()) {
    for (Json& child : value) MakeFinite(child);
  } else if (value.is_number_float()) {
    constexpr double Largest = std::numeric_limits<double>::max();
    const auto number = value.get<double>();
    value = std::isnan(number) ? 0.0 : std::clamp(number, -Largest, Largest);
  }
}

}  // namespace

std::string JsonCodec::Write(Json document) {
  MakeFinite(document);
  return document.dump(-1, ' ', false, Json::error_handler_t::replace);
}

Json JsonCodec::Parse(std::string_view text) {
  try {
    return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
      if (depth > MaxDepth) throw JsonError("the text is nested too deeply");
      return true;
    });
  } catch (const Json::exception& error) {
    throw JsonError(error.what());
  }
}

}  // namespace Framework
