#pragma once

#include <string>

#include "foundation/tables/TableRow.h"

/// A figure that can appear as a visitor or as a keeper.
class DRCharactor final : public Halvora::TableRow {
 public:
  const std::string& Name() const { return m_Name; }
  const std::string& AssetPath() const { return m_AssetPath; }
  const std::string& SpriteId() const { return m_SpriteId; }

 private:
  void Read(const Halvora::Cells& cells) override;

  std::string m_Name;
  std::string m_AssetPath;
  std::string m_SpriteId;
};
