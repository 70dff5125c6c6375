/*
 * Runs the research of a dish as a start time plus a length, measured against the wall clock.
 * Nothing counts down: isUpgrading stays set after the time is up, until CheckFinish, SpeedUpTime
 * or ReduceUpgradeTime notices it and goes through FinishUPgrade, the one place here that raises
 * the level.
 */
#include "foundation/records/CommodityData.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "foundation/Constants.h"
#include "platform/engine/scene/Math.h"
#include "platform/framework/core/FrameworkLog.h"

namespace Halvora {
namespace {

namespace GameConfig = Constant::GameConfig;
using Engine::DateTime;
using Engine::TimeSpan;
using Framework::FrameworkLog;

constexpr std::array<int, CommodityData::MaxLevel> StepMinutes{35, 65, 250, 490, 730};
constexpr TimeSpan NoSuchStep = TimeSpan::FromHours(10'000);
constexpr TimeSpan SpeedUpSpan = TimeSpan::FromMinutes(30);
constexpr double StepCostFactor = 7;

}  // namespace

int CommodityData::CommodityId() const {
  return m_Config ? m_Config->Id() : 0;
}

float CommodityData::MakeTime() const {
  return m_Config->MakeTime();
}

Money CommodityData::GetLevelPrice(int lv) const {
  // Level 0 sells at the base price, level 5 at six times that.
  return Money(m_Config->Price() * static_cast<float>(lv + 1));
}

Money CommodityData::GetUpgradeCost(int lv) const {
  // The first step costs the base amount, the third 7 * 7 = 49 times as much.
  return m_Config->UpgradeCost() * std::pow(StepCostFactor, lv - 1);
}

TimeSpan CommodityData::GetLevelUpgradeTime(int lv) {
  return lv >= 1 && lv <= MaxLevel ? TimeSpan::FromMinutes(StepMinutes[lv - 1]) : NoSuchStep;
}

TimeSpan CommodityData::GetUpgradeLeftTime() const {
  if (!isUpgrading) return {};
  return std::max(upgradeStartTime + upgradeTime - DateTime::Now(), TimeSpan());
}

bool CommodityData::Upgrade() {
  FrameworkLog::Info("[CommodityData]start upgrade");
  if (!Upgradeable()) return false;
  // The length is not set again here, so reductions made before the start still count.
  upgradeStartTime = DateTime::Now();
  isUpgrading = true;
  return true;
}

bool CommodityData::SpeedUpTime() {
  if (isUpgrading) upgradeStartTime -= SpeedUpSpan;
  if (GetUpgradeLeftTime() > TimeSpan()) return false;
  FinishUPgrade();
  return true;
}

void CommodityData::ReduceUpgradeTime() {
  upgradeTime -= GameConfig::CommodityUpgradeReduceTimeSpan;
  CheckFinish();
}

void CommodityData::CheckFinish() {
  if (!isUpgrading) return;
  const TimeSpan left = GetUpgradeLeftTime();
  FrameworkLog::Info("[CommodityData]GetUpgradeLeftTime().TotalSeconds:{0}", left.TotalSeconds());
  if (left > TimeSpan()) {
    FrameworkLog::Info("[CommodityData]check finish: false");
  } else {
    FinishUPgrade();
  }
}

void CommodityData::FinishUPgrade() {
  if (!isUpgrading) return;
  isUpgrading = false;
  ++level;
  // Prepares the following step before the handlers run, so they see the new level with its
  // matching length. After the last level this is the 10000 hour placeholder.
  upgradeTime = GetLevelUpgradeTime(level + 1);
  onUpgradeFinished.Emit(*this);
  FrameworkLog::Info("[CommodityData]upgrade finish, level:{0}", level);
}

int CommodityData::CalcFinishUpgradeCoin(TimeSpan left) {
  const auto seconds = static_cast<float>(left.TotalSeconds());
  // Rounds up, so any started unit of time costs a whole coin, and no time left costs 0.
  return Engine::Saturate(std::ceil(seconds / GameConfig::CommodityUpgradeCoinTimeExchangeRate));
}

void CommodityData::Dispose() {
  onUpgradeFinished.Clear();
}

}  // namespace Halvora
