/*
 * Fills a kind of shop from its row, then answers which style a level has and which model or
 * picture belongs to that style. The calls that take a level first turn it into a style index with
 * `GetLevelStyle` and pass that on to the calls that take a style.
 */
#include "foundation/tables/DRShop.h"

#include <algorithm>
#include <utility>

#include "foundation/tables/Cells.h"

using Framework::Language;

// Both lists exist from the start because `GetStyleAssetPath` looks them up with `at`, which
// throws for a missing key.
DRShop::DRShop() : m_AssetPaths{{Language::ChineseSimplified, {}}, {Language::English, {}}} {}

void DRShop::Read(const Halvora::Cells& cells) {
  m_Factor = cells.Float(2);
  m_BaseCost = Halvora::Money(cells.Double(3));
  m_MultiValue = cells.Double(4);
  m_StyleLevels = cells.IntList(5);
  for (auto& path : cells.TextList(6)) m_AssetPaths[Language::ChineseSimplified].push_back(std::move(path));
  m_CommodityId = cells.IntOrZero(7);
  m_Name = cells.Text(8);
  m_CharactorId = cells.Int(9);
  m_StoreKeeperPosition = cells.Vector3(10);
  for (auto& path : cells.TextList(11)) m_AssetPaths[Language::English].push_back(std::move(path));
  m_SpriteIds[Language::ChineseSimplified] = m_SpriteIds[Language::English] = cells.TextList(12);
}

// `ParseDataRow` calls this in place of the plain split, before any cell is read.
Halvora::Cells DRShop::Split(std::string_view line) const {
  return Halvora::Cells::Quoted(line);
}

// Walks back from the last threshold to the first one that the level has reached, so the
// thresholds must ascend. With 10, 25 and 50, level 30 gives style 2 and level 9 gives style 0.
int DRShop::GetLevelStyle(int level) const {
  int style = static_cast<int>(m_StyleLevels.size());
  while (style > 0 && m_StyleLevels[style - 1] > level) --style;
  return style;
}

// Entry i is the level at which style i + 1 begins, so the current style indexes its own
// successor's threshold.
int DRShop::GetNextStyleLevel(int styleIndex) const {
  return styleIndex >= 0 && styleIndex < std::ssize(m_StyleLevels) ? m_StyleLevels[styleIndex] : -1;
}

std::string DRShop::GetStyleAssetPath(int styleIndex, Language language) const {
  const auto& paths = m_AssetPaths.at(IsChinese(language) ? Language::ChineseSimplified : Language::English);
  // A negative index must be caught before the cast below, which would make it huge and so pick
  // the last model.
  if (styleIndex < 0 || paths.empty()) return {};
  return paths[std::min<std::size_t>(styleIndex, paths.size() - 1)];
}

std::string DRShop::GetAssetPath(int level, Language language) const {
  return GetStyleAssetPath(GetLevelStyle(level), language);
}

std::string DRShop::GetStyleSpriteId(int styleIndex, Language language) const {
  auto ids = m_SpriteIds.find(language);
  if (ids == m_SpriteIds.end()) return {};
  return styleIndex >= 0 && styleIndex < std::ssize(ids->second) ? ids->second[styleIndex] : "";
}

std::string DRShop::GetLevelSpriteId(int level, Language language) const {
  return GetStyleSpriteId(GetLevelStyle(level), language);
}
