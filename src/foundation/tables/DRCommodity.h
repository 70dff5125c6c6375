#pragma once

#include <string>

#include "foundation/amounts/Money.h"
#include "foundation/tables/TableRow.h"

/// A dish.
class DRCommodity final : public Halvora::TableRow {
 public:
  float Price() const { return m_Price; }
  /// Seconds to cook one order.
  float MakeTime() const { return m_MakeTime; }
  /// A dictionary key.
  const std::string& Name() const { return m_Name; }
  const std::string& AssetPath() const { return m_AssetPath; }
  /// The price of the first research step.
  const Halvora::Money& UpgradeCost() const { return m_UpgradeCost; }
  /// The large picture.
  const std::string& SpriteId1() const { return m_SpriteId1; }
  /// The small icon.
  const std::string& SpriteId2() const { return m_SpriteId2; }

 private:
  void Read(const Halvora::Cells& cells) override;

  float m_Price = 0;
  float m_MakeTime = 0;
  std::string m_Name;
  std::string m_AssetPath;
  Halvora::Money m_UpgradeCost;
  std::string m_SpriteId1;
  std::string m_SpriteId2;
};
