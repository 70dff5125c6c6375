#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Math.h"

namespace Halvora {

/// The cells of one table line, numbered from 0. Asking for a cell that is missing, or is not what was asked
/// for, throws an error that names the cell.
class Cells {
 public:
  /// Splits at every comma and strips the quotes around each cell.
  explicit Cells(std::string_view line);
  /// Splits at the commas outside quotes, so that a cell can hold a list.
  static Cells Quoted(std::string_view line);

  const std::string& Text(std::size_t cell) const;
  int Int(std::size_t cell) const;
  float Float(std::size_t cell) const;
  double Double(std::size_t cell) const;
  /// "true" or "false" in any letter case.
  bool Bool(std::size_t cell) const;
  /// An empty cell gives 0.
  int OptionalInt(std::size_t cell) const;
  /// Anything but an integer gives 0.
  int IntOrZero(std::size_t cell) const;

  std::vector<std::string> TextList(std::size_t cell) const;
  std::vector<int> IntList(std::size_t cell) const;
  Engine::Vec3 Vector3(std::size_t cell) const;

 private:
  Cells() = default;

  auto Read(std::size_t cell, auto parse) const;

  std::vector<std::string> m_Cells;
};

}  // namespace Halvora
