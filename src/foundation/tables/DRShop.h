#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/amounts/Money.h"
#include "foundation/tables/TableRow.h"
#include "platform/engine/scene/Math.h"
#include "platform/framework/data/Language.h"

/// A kind of shop. Its styles count from 0 and follow one another as its level rises.
class DRShop final : public Halvora::TableRow {
 public:
  using TextLists = std::map<Framework::Language, std::vector<std::string>>;

  DRShop();

  /// How much each level costs more than the one before.
  float Factor() const { return m_Factor; }
  const Halvora::Money& BaseCost() const { return m_BaseCost; }
  /// The dish's price is multiplied by this and by the level.
  double MultiValue() const { return m_MultiValue; }
  /// The levels at which the next style begins.
  const std::vector<int>& StyleLevels() const { return m_StyleLevels; }
  int CommodityId() const { return m_CommodityId; }
  /// A dictionary key.
  const std::string& Name() const { return m_Name; }
  int CharactorId() const { return m_CharactorId; }
  const Engine::Vec3& StoreKeeperPosition() const { return m_StoreKeeperPosition; }
  /// The style models by language: one list for simplified Chinese, one for English.
  const TextLists& AssetPaths() const { return m_AssetPaths; }
  /// The style pictures by language; both languages share one list.
  const TextLists& SpriteIds() const { return m_SpriteIds; }

  int GetLevelStyle(int level) const;
  /// -1 after the last style.
  int GetNextStyleLevel(int styleIndex) const;

  /// Styles beyond the list repeat its last model; style -1 has none.
  std::string GetStyleAssetPath(int styleIndex, Framework::Language language) const;
  std::string GetAssetPath(int level, Framework::Language language) const;
  /// Empty for a style beyond the list, and in any language but English and simplified Chinese.
  std::string GetStyleSpriteId(int styleIndex, Framework::Language language) const;
  std::string GetLevelSpriteId(int level, Framework::Language language) const;

 private:
  void Read(const Halvora::Cells& cells) override;
  Halvora::Cells Split(std::string_view line) const override;

  float m_Factor = 0;
  Halvora::Money m_BaseCost;
  double m_MultiValue = 0;
  std::vector<int> m_StyleLevels;
  int m_CommodityId = 0;
  std::string m_Name;
  int m_CharactorId = 0;
  Engine::Vec3 m_StoreKeeperPosition{};
  TextLists m_AssetPaths;
  TextLists m_SpriteIds;
};
