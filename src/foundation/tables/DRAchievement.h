#pragma once

#include <string>

#include "foundation/tables/TableRow.h"

namespace Halvora {

/// What an achievement counts.
enum class AchievementType {
  CollectMoney = 1,
  UpgradeCounter,
  UnlockCounter,
  UnlockDirector,
  UpgradeManager,
  Prestige,
  ServiceCustomer,
  PlayAdVideo,
};

}  // namespace Halvora

/// One stage of an achievement; the rows of a group are its stages in table order.
class DRAchievement final : public Halvora::TableRow {
 public:
  Halvora::AchievementType AchievementType() const { return m_AchievementType; }
  int GroupId() const { return m_GroupId; }
  /// The goal, which includes what the earlier stages counted.
  double Value() const { return m_Value; }
  /// 0 for an achievement of all islands.
  int IslandId() const { return m_IslandId; }
  /// This and `Desc` are dictionary keys.
  const std::string& Title() const { return m_Title; }
  const std::string& Desc() const { return m_Desc; }
  /// In gold bars.
  int reward() const { return m_Reward; }
  const std::string& SpriteId() const { return m_SpriteId; }

 private:
  void Read(const Halvora::Cells& cells) override;

  Halvora::AchievementType m_AchievementType{};
  int m_GroupId = 0;
  double m_Value = 0;
  int m_IslandId = 0;
  std::string m_Title;
  std::string m_Desc;
  int m_Reward = 0;
  std::string m_SpriteId;
};
