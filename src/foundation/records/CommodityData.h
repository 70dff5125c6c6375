#pragma once

#include "foundation/amounts/Money.h"
#include "foundation/tables/DRCommodity.h"
#include "platform/engine/host/DateTime.h"
#include "platform/engine/scene/Signal.h"
#include "simulation/schedule/ISchedule.h"

namespace Halvora {

/// A shop's dish and its research, which runs on the wall clock. Prices need the dish's row.
class CommodityData final : public Game::ISchedule {
 public:
  static constexpr int MaxLevel = 5;

  explicit CommodityData(const DRCommodity* config = nullptr) : m_Config(config) {}

  const DRCommodity* Config() const { return m_Config; }
  void SetCommodityConfig(const DRCommodity* config) { m_Config = config; }
  /// 0 without a row.
  int CommodityId() const;
  /// Seconds to cook one order.
  float MakeTime() const;

  Money Price() const { return GetLevelPrice(level); }
  Money NextLevelPrice() const { return GetLevelPrice(level + 1); }
  Money GetLevelPrice(int lv) const;

  Money UpgradeCost() const { return GetUpgradeCost(level + 1); }
  /// The cost of the step that reaches `lv`.
  Money GetUpgradeCost(int lv) const;
  /// The length of the step that reaches `lv`; 10000 hours where there is no such step.
  static Engine::TimeSpan GetLevelUpgradeTime(int lv);

  bool IsMax() const { return level >= MaxLevel; }
  bool Upgrading() const { return isUpgrading; }
  bool Upgradeable() const { return !isUpgrading && !IsMax(); }
  Engine::TimeSpan UpgradeTime() const { return upgradeTime; }
  /// Zero when no step runs or its time is up.
  Engine::TimeSpan GetUpgradeLeftTime() const;

  /// Starts the next step if it is `Upgradeable`. The caller pays first.
  bool Upgrade();
  /// Moves a running step's start half an hour back and finishes it if no time is left; true when none is, as
  /// for a research that does not run.
  bool SpeedUpTime();
  /// Shortens the running step, or the next one, by half an hour.
  void ReduceUpgradeTime();
  /// Finishes the running step if its time is up.
  void CheckFinish();
  /// Finishes the running step at once.
  void FinishUPgrade();

  /// The gold bars that finish the running step now.
  int FinishUpgradeCoin() const { return CalcFinishUpgradeCoin(GetUpgradeLeftTime()); }
  static int CalcFinishUpgradeCoin(Engine::TimeSpan left);

  bool IsEnabled() const override { return isUpgrading; }
  void CheckSchedule() override { CheckFinish(); }

  /// Drops every handler of `onUpgradeFinished`.
  void Dispose();

  int level = 0;
  bool isUpgrading = false;
  Engine::DateTime upgradeStartTime;
  /// The length of the running step, or of the next one.
  Engine::TimeSpan upgradeTime = GetLevelUpgradeTime(1);
  Engine::Signal<CommodityData&> onUpgradeFinished;

 private:
  const DRCommodity* m_Config;
};

}  // namespace Halvora
