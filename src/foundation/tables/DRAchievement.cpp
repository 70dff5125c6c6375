/*
 * Fills an achievement stage from cells 2 to 9 of its line, so the table's column order must match
 * these numbers.
 */
#include "foundation/tables/DRAchievement.h"

#include "foundation/tables/Cells.h"

void DRAchievement::Read(const Halvora::Cells& cells) {
  m_AchievementType = static_cast<Halvora::AchievementType>(cells.Int(2));
  m_GroupId = cells.Int(3);
  m_Value = cells.Double(4);
  m_IslandId = cells.Int(5);
  m_Title = cells.Text(6);
  m_Desc = cells.Text(7);
  m_Reward = cells.Int(8);
  m_SpriteId = cells.Text(9);
}
