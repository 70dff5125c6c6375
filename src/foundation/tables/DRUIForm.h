#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "foundation/tables/TableRow.h"

/// A form that can be opened by id.
class DRUIForm final : public Halvora::TableRow {
 public:
  const std::string& AssetName() const { return m_AssetName; }
  const std::string& UIGroupName() const { return m_UIGroupName; }
  bool AllowMultiInstance() const { return m_AllowMultiInstance; }
  bool PauseCoveredUIForm() const { return m_PauseCoveredUIForm; }

  /// Reads the same fields from a block: a little-endian id, each text after its length in 7-bit groups, and
  /// a byte for each flag. Throws `std::out_of_range` if the block ends early.
  void ParseBytes(std::span<const std::uint8_t> bytes);

 private:
  void Read(const Halvora::Cells& cells) override;

  std::string m_AssetName;
  std::string m_UIGroupName;
  bool m_AllowMultiInstance = false;
  bool m_PauseCoveredUIForm = false;
};
