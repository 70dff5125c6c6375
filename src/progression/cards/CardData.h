#pragma once

#include <algorithm>
#include <string>

#include "foundation/tables/DRCard.h"
#include "platform/engine/host/DateTime.h"

namespace Halvora {

/// The cards whose role follows from their id; every other one raises the price of its dish.
namespace CardIds {
inline constexpr int Ship = 103;
inline constexpr int Profit = 201;
inline constexpr int MagicBeans = 202;
inline constexpr int ShopDiscount = 203;
}  // namespace CardIds

/// One card of the player's collection. The first copy unlocks it, and further ones pay for its levels.
class CardData {
 public:
  explicit CardData(const DRCard& config, int level = 0, int spareCopies = 0, bool canUpgrade = false);

  int CardId() const { return m_Config->Id(); }
  /// The dish whose price the card raises, or 0.
  int EffectCommodityId() const { return m_Config->CommodityId(); }
  const std::string& SpriteId() const { return m_Config->SpriteId(); }
  int Rare() const { return m_Config->Rare(); }
  int IslandId() const { return m_Config->IslandId(); }
  Halvora::CardType CardType() const { return m_Config->CardType(); }
  /// In the player's language; the description quotes the effect in percent.
  std::string Title() const;
  std::string Desc() const;

  int Level() const { return m_Level; }
  bool Unlocked() const { return m_Level > 0; }
  /// A fraction. It means nothing while the card is locked.
  float Effect() const;

  /// The spare copies.
  int Num() const { return m_Num; }
  /// The copies that the next level takes, and how many of them are there.
  int UpgradeCardNum() const;
  int LevelCardNum() const { return std::min(m_Num, UpgradeCardNum()); }
  bool CanUpgrade() const { return m_CanUpgrade; }
  /// When a copy last came while there was no spare one; not saved.
  Engine::DateTime Unlocktime() const { return m_Unlocktime; }

  /// Returns the spare copies.
  int Add(int copies);
  /// False unless it `CanUpgrade`.
  bool Upgrade();

 private:
  bool HasEnoughCopies() const { return m_Num >= UpgradeCardNum(); }

  const DRCard* m_Config;
  int m_Level;
  int m_Num;
  bool m_CanUpgrade;
  Engine::DateTime m_Unlocktime;
};

}  // namespace Halvora
