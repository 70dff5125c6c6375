#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Framework {

/// Reads records of separated cells; a cell in double quotes may hold separators, line ends and "" for a
/// quote.
class CsvReader {
 public:
  /// The text must outlive the reader.
  explicit CsvReader(std::string_view text, char separator = ',') : m_Rest(text), m_Separator(separator) {}

  /// The cells of the next line that is not empty, or nothing at the end of the text.
  /// Throws `std::runtime_error` for a quote that is never closed.
  std::optional<std::vector<std::string>> ReadRecord();

 private:
  std::string ReadCell();
  std::string ReadQuoted();
  bool Skip(char expected);

  std::string_view m_Rest;
  char m_Separator;
};

}  // namespace Framework
