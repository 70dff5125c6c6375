#pragma once

#include <cstdint>
#include <vector>

#include "foundation/amounts/Money.h"
#include "foundation/tables/DRMortgageManager.h"
#include "platform/engine/host/DateTime.h"
#include "simulation/entity/EntityData.h"
#include "simulation/ship/IMortgageManagerAddition.h"

namespace Halvora::Game {

/// The manager ship's level and turbo, and all that follows from them. Times are seconds before turbo.
class MortgageManagerData final : public EntityData {
 public:
  explicit MortgageManagerData(int level = 1) { SetLevel(level); }

  int Level() const { return m_Level; }
  void SetLevel(int level);
  /// The same ship at another level, for a preview.
  MortgageManagerData GetLevelData(int level) const;
  /// The levels between two leaps in capacity, and how many of them are done.
  int PowerStepLevelCount() const;
  int PowerStep() const { return m_Level % PowerStepLevelCount(); }

  /// Additions are not owned, and must outlive the record.
  void AddAddition(const IMortgageManagerAddition& addition);
  void AddAddition(const std::vector<const IMortgageManagerAddition*>& additions);
  float TotalCapacityMulti() const;
  float TotalMoveSpeedUpRate() const;

  /// Follows the additions as they change.
  Money Capacity() const { return BaseLevelCapacity() * TotalCapacityMulti(); }
  Money BaseLevelCapacity() const { return CalcLevelCapacity(m_BaseAttribute, m_Level); }
  /// For one leg between shops, with the additions as they were at the last `UpdateLevelAttribute`.
  float MoveTime() const { return m_MoveTime; }
  /// For collecting at a shop, and for unloading at home.
  float CollectTime() const { return CalcLevelCollectTime(m_BaseAttribute, m_Level); }
  /// Runs by itself when the level is set or an addition is attached.
  void UpdateLevelAttribute();

  /// For the next level alone.
  Money UpgradeCost() const { return CalcLevelCost(m_BaseAttribute, m_Level + 1); }
  /// For all levels from the present one to `toLevel`.
  Money GetUpgradeCost(int toLevel) const;
  /// The highest level that the budget buys, at most 1000 above the present one.
  int GetMoneyMaxUpgradeLevel(const Money& budget) const;

  bool Turbo() const { return TurboLeftTime() >= Engine::TimeSpan{}; }
  /// Negative once the turbo is over.
  Engine::TimeSpan TurboLeftTime() const { return m_TurboDeadline - Engine::DateTime::Now(); }
  /// Replaces a running turbo rather than extending it.
  void AddTurboTime(Engine::TimeSpan span) { m_TurboDeadline = Engine::DateTime::Now() + span; }
  Engine::DateTime TurboDeadline() const { return m_TurboDeadline; }
  void SetTurboDeadline(Engine::DateTime deadline) { m_TurboDeadline = deadline; }

  /// The save keeps the turbo deadline as ticks: the writer calls the first hook, the reader the second.
  void OnBeforeSerialize() const { m_TurboTimeTicks = m_TurboDeadline.Ticks(); }
  void OnAfterDeserialize();
  std::int64_t TurboTimeTicks() const { return m_TurboTimeTicks; }
  void SetTurboTimeTicks(std::int64_t ticks) { m_TurboTimeTicks = ticks; }

  /// The money on board, on its way home. It is not saved by itself: a save counts it as paid in already,
  /// so that it outlasts the ship.
  Money onBoard;

  const DRMortgageManager& BaseAttribute() const { return m_BaseAttribute; }
  static Money CalcLevelCapacity(const DRMortgageManager& row, int level);
  static float CalcLevelMoveTime(const DRMortgageManager& row, int level);
  static float CalcLevelCollectTime(const DRMortgageManager& row, int level);
  /// The price of the one step that reaches `level`.
  static Money CalcLevelCost(const DRMortgageManager& row, int level);

 private:
  DRMortgageManager m_BaseAttribute;
  int m_Level = 1;
  float m_MoveTime = 0;
  Engine::DateTime m_TurboDeadline;
  mutable std::int64_t m_TurboTimeTicks = 0;
  std::vector<const IMortgageManagerAddition*> m_AdditionCollection;
};

}  // namespace Halvora::Game
