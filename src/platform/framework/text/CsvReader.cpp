/*
 * Consumes the text from the front, with m_Rest as the part not yet read. ReadRecord collects
 * cells as long as a separator follows each one.
 */
#include "platform/framework/text/CsvReader.h"

#include <stdexcept>

namespace Framework {

std::optional<std::vector<std::string>> CsvReader::ReadRecord() {
  // ReadCell stops in front of a line end, so this skips the previous record's as well as blank
  // lines.
  while (Skip('\r') || Skip('\n')) {
  }
  if (m_Rest.empty()) return std::nullopt;

  std::vector<std::string> cells;
  do {
    cells.push_back(ReadCell());
  } while (Skip(m_Separator));
  return cells;
}

std::string CsvReader::ReadCell() {
  std::string cell = Skip('"') ? ReadQuoted() : std::string();
  const std::string_view plain = m_Rest.substr(0, m_Rest.find_first_of(std::string{m_Separator, '\r', '\n'}));
  m_Rest.remove_prefix(plain.size());
  // Text after a closing quote still belongs to the cell: "a"b gives ab.
  return cell.append(plain);
}

std::string CsvReader::ReadQuoted() {
  std::string cell;
  while (true) {
    const std::size_t quote = m_Rest.find('"');
    if (quote == std::string_view::npos) throw std::runtime_error("a quoted cell is never closed");
    cell += m_Rest.substr(0, quote);
    m_Rest.remove_prefix(quote + 1);
    if (!Skip('"')) return cell;
    cell += '"';
  }
}

bool CsvReader::Skip(char expected) {
  if (!m_Rest.starts_with(expected)) return false;
  m_Rest.remove_prefix(1);
  return true;
}

}  // namespace Framework
