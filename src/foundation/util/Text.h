#pragma once

#include <string_view>
#include <vector>

namespace Halvora::Util {

/// The pieces between separators, empty ones included, as views into `text`.
inline std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  for (auto end = text.find(separator); end != text.npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

inline std::string_view Trim(std::string_view text, char unwanted) {
  while (text.starts_with(unwanted)) text.remove_prefix(1);
  while (text.ends_with(unwanted)) text.remove_suffix(1);
  return text;
}

}  // namespace Halvora::Util
