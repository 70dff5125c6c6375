#pragma once

#include <string>

#include "foundation/tables/TableRow.h"

/// A keeper who is hired with gold bars and raises the prices on the island.
class DRMagicStoreKeeper final : public Halvora::TableRow {
 public:
  int IslandId() const { return m_IslandId; }
  int CharactorId() const { return m_CharactorId; }
  /// Ten times the gold bars that hiring takes.
  int UnlockCost() const { return m_UnlockCost; }
  float BaseAdd() const { return m_BaseAdd; }
  float LevelAdd() const { return m_LevelAdd; }
  /// A dictionary key.
  const std::string& Name() const { return m_Name; }
  /// The building slot.
  int ShopIndex() const { return m_ShopIndex; }
  int FavoriteCommodityId() const { return m_FavoriteCommodityId; }
  /// This and `FavColor` are RRGGBB.
  const std::string& NameColor() const { return m_NameColor; }
  const std::string& FavColor() const { return m_FavColor; }
  const std::string& FavName() const { return m_FavName; }

  /// The first keeper of that building slot in the loaded table, or null.
  static const DRMagicStoreKeeper* GetByShopIndex(int index);

 private:
  void Read(const Halvora::Cells& cells) override;

  int m_IslandId = 0;
  int m_CharactorId = 0;
  int m_UnlockCost = 0;
  float m_BaseAdd = 0;
  float m_LevelAdd = 0;
  std::string m_Name;
  int m_ShopIndex = 0;
  int m_FavoriteCommodityId = 0;
  std::string m_NameColor;
  std::string m_FavColor;
  std::string m_FavName;
};
