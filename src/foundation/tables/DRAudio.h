#pragma once

#include <string>

#include "foundation/tables/TableRow.h"

/// A piece of music or a sound.
class DRAudio final : public Halvora::TableRow {
 public:
  const std::string& AssetPath() const { return m_AssetPath; }

 private:
  void Read(const Halvora::Cells& cells) override;

  std::string m_AssetPath;
};
