#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Halvora {

/// A data table lacks a row that a stored record cannot be used without. The game cannot start on such
/// tables, and the record stays as it is stored.
class MissingRow : public std::runtime_error {
 public:
  /// `neededBy` names what needs the row, as in "the shop in slot 2".
  MissingRow(std::string_view table, int id, std::string_view neededBy);

  const std::string& Table() const { return m_Table; }
  int Id() const { return m_Id; }

 private:
  std::string m_Table;
  int m_Id;
};

/// Stops the start: reports the missing row on the terminal and keeps the save from being written again.
void StopStarting(const MissingRow& missing);

}  // namespace Halvora
