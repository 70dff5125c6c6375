#pragma once

#include <string_view>

namespace Framework {

/// One line of a data table.
class DataRow {
 public:
  virtual ~DataRow() = default;

  /// Unique within the table.
  virtual int Id() const = 0;

  /// Fills the row from its line. Throws a `std::exception` that says what is wrong; the table adds where.
  virtual void ParseDataRow(std::string_view line) = 0;
};

}  // namespace Framework
