#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/framework/data/DataRow.h"

namespace Framework {

/// Calls `readRow` for each line that is neither empty nor begins with '#'.
/// What it throws is thrown on as a `std::runtime_error` with the line's number and text.
void ForEachDataLine(std::string_view text, const std::function<void(std::string_view)>& readRow);

/// The rows of one table in file order. Rows never move, so pointers to them last as long as the table.
template <std::derived_from<DataRow> TRow>
class DataTable {
 public:
  /// Throws for a row that cannot be parsed or whose id is taken.
  explicit DataTable(std::string_view text) {
    ForEachDataLine(text, [this](std::string_view line) {
      TRow& row = m_Rows.emplace_back();
      static_cast<DataRow&>(row).ParseDataRow(line);
      if (!m_IndexById.emplace(row.Id(), m_Rows.size() - 1).second) {
        throw std::runtime_error("the id " + std::to_string(row.Id()) + " is used twice");
      }
    });
  }

  /// The row with that id, or null.
  const TRow* GetDataRow(int id) const {
    const auto found = m_IndexById.find(id);
    return found == m_IndexById.end() ? nullptr : &m_Rows[found->second];
  }

  /// The first row that matches, or null.
  const TRow* GetDataRow(std::predicate<const TRow&> auto matches) const {
    const auto found = std::ranges::find_if(m_Rows, matches);
    return found == m_Rows.end() ? nullptr : &*found;
  }

  std::vector<const TRow*> GetDataRows(std::predicate<const TRow&> auto matches) const {
    std::vector<const TRow*> rows;
    for (const TRow& row : m_Rows) {
      if (matches(row)) rows.push_back(&row);
    }
    return rows;
  }

  const std::vector<TRow>& Rows() const { return m_Rows; }

 private:
  std::vector<TRow> m_Rows;
  std::unordered_map<int, std::size_t> m_IndexById;
};

}  // namespace Framework
