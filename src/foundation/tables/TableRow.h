#pragma once

#include <string_view>

#include "platform/framework/data/DataRow.h"

namespace Halvora {

class Cells;

/// A row of one of the game's tables: cell 0 is free for a note, and cell 1 is the id.
class TableRow : public Framework::DataRow {
 public:
  int Id() const final { return m_Id; }
  void ParseDataRow(std::string_view line) final;

 protected:
  virtual Cells Split(std::string_view line) const;
  /// Reads the cells that follow the id.
  virtual void Read(const Cells& cells) = 0;

  int m_Id = 0;
};

}  // namespace Halvora
