/*
 * Works out a card's texts, effect and upgrade cost from its table row and level, and turns copies
 * into levels. `Add` collects copies and may set the upgrade flag; `Upgrade` needs that flag,
 * spends the copies and sets it anew.
 */
#include "progression/cards/CardData.h"

#include <array>

#include "foundation/startup/GameEntry.h"
#include "platform/engine/scene/Math.h"
#include "platform/framework/data/LocalizationStore.h"

namespace Halvora {

CardData::CardData(const DRCard& config, int level, int spareCopies, bool canUpgrade)
    : m_Config(&config), m_Level(level), m_Num(spareCopies), m_CanUpgrade(canUpgrade || HasEnoughCopies()) {}

std::string CardData::Title() const {
  return GameEntry::Localization().GetString(m_Config->Title());
}

std::string CardData::Desc() const {
  constexpr std::string_view WrittenLineBreak = "\\n";
  std::string pattern = GameEntry::Localization().GetString(m_Config->Desc());
  for (std::size_t at = 0; (at = pattern.find(WrittenLineBreak, at)) != std::string::npos;) {
    pattern.replace(at, WrittenLineBreak.size(), "\n");
  }
  return Framework::Format(pattern, Effect() * 100, "");
}

float CardData::Effect() const {
  if (CardId() != CardIds::ShopDiscount) return m_Config->Value() * static_cast<float>(m_Level);

  constexpr std::array Discounts{0.35f, 0.6f, 0.7f, 0.8f, 0.85f};
  constexpr float GreatestDiscount = 0.9f;
  return m_Level >= 1 && m_Level <= std::ssize(Discounts) ? Discounts[m_Level - 1] : GreatestDiscount;
}

int CardData::UpgradeCardNum() const {
  if (m_Level == 1) return 2;
  return m_Level == 2 ? 5 : 10;
}

int CardData::Add(int copies) {
  if (m_Num == 0) m_Unlocktime = Engine::DateTime::Now();
  m_Num = Engine::Saturate(static_cast<double>(m_Num) + copies);
  // The first copy pays for unlocking, before the flag is worked out for level 1: 3 copies for a
  // locked card leave 2 spare, just enough for the next level.
  if (!Unlocked()) {
    --m_Num;
    m_Level = 1;
  }
  if (HasEnoughCopies()) m_CanUpgrade = true;
  return m_Num;
}

bool CardData::Upgrade() {
  if (!m_CanUpgrade) return false;
  // The cost depends on the level, so it is taken before the level rises. If the flag was loaded
  // as true with too few copies, only those present are taken.
  m_Num -= LevelCardNum();
  ++m_Level;
  m_CanUpgrade = HasEnoughCopies();
  return true;
}

}  // namespace Halvora
