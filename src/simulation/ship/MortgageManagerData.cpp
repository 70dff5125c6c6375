/*
 * Works out the ship's capacity, times and prices from its level, a base row and the attached
 * additions. Of these figures only the move time is stored, so it is renewed whenever the level is
 * set, an addition is attached or a save is loaded; the others are calculated on each call.
 */
#include "simulation/ship/MortgageManagerData.h"

#include <algorithm>
#include <cmath>

#include "foundation/Constants.h"

namespace Halvora::Game {
namespace {

// Capacity triples every 25 levels at first, and rises fivefold every 50 from level 150 on.
constexpr int EarlyStepLevels = 25;
constexpr int LateStepLevels = 50;
constexpr int FirstLateLevel = 150;

/// A time that falls by a hundredth of a second every so many levels.
float ShortenedTime(float base, int level, int levelsPerCut, float shortest) {
  // Whole division makes the cuts come in steps: with 9 levels per cut, level 8 takes off nothing,
  // level 9 takes off 0.01 s and level 90 takes off 0.1 s.
  const int cuts = level / levelsPerCut;
  return std::max(base - 0.01f * static_cast<float>(cuts), shortest);
}

}  // namespace

void MortgageManagerData::SetLevel(int level) {
  m_Level = level;
  UpdateLevelAttribute();
}

void MortgageManagerData::OnAfterDeserialize() {
  // The level must be raised to at least 1 before the move time is worked out from it.
  if (m_Level <= 0) m_Level = 1;
  m_BaseAttribute = DRMortgageManager{};
  UpdateLevelAttribute();
  if (m_TurboTimeTicks > 0) SetTurboDeadline(Engine::DateTime::FromTicks(m_TurboTimeTicks));
}

// The preview shares the addition pointers, but carries neither the turbo nor the money on board.
MortgageManagerData MortgageManagerData::GetLevelData(int level) const {
  MortgageManagerData preview(level);
  preview.AddAddition(m_AdditionCollection);
  return preview;
}

int MortgageManagerData::PowerStepLevelCount() const {
  return m_Level < FirstLateLevel ? EarlyStepLevels : LateStepLevels;
}

void MortgageManagerData::AddAddition(const IMortgageManagerAddition& addition) {
  // Duplicates are not filtered: an addition attached twice is multiplied in twice.
  m_AdditionCollection.push_back(&addition);
  UpdateLevelAttribute();
}

void MortgageManagerData::AddAddition(const std::vector<const IMortgageManagerAddition*>& additions) {
  m_AdditionCollection.insert(m_AdditionCollection.end(), additions.begin(), additions.end());
  UpdateLevelAttribute();
}

float MortgageManagerData::TotalCapacityMulti() const {
  float product = 1;
  for (const auto* addition : m_AdditionCollection) product *= 1 + addition->GetCapacityAddition();
  return product;
}

float MortgageManagerData::TotalMoveSpeedUpRate() const {
  float product = 1;
  for (const auto* addition : m_AdditionCollection) product *= 1 - addition->GetMoveSpeedAddition();
  return product;
}

void MortgageManagerData::UpdateLevelAttribute() {
  m_MoveTime = CalcLevelMoveTime(m_BaseAttribute, m_Level) / (TotalMoveSpeedUpRate() + 1);
}

Money MortgageManagerData::GetUpgradeCost(int toLevel) const {
  double total = 0;
  // From level 3 to 5 this adds the prices of levels 4 and 5. A target at or below the present
  // level costs 0, and the loop ends early once the sum overflows.
  for (int level = m_Level; level < toLevel && std::isfinite(total); ++level) {
    total += CalcLevelCost(m_BaseAttribute, level + 1).Value();
  }
  return Money(total);
}

int MortgageManagerData::GetMoneyMaxUpgradeLevel(const Money& budget) const {
  constexpr int MostLevelsAtOnce = 1000;
  int reached = m_Level;
  for (double total = 0; reached < m_Level + MostLevelsAtOnce; ++reached) {
    // `reached` moves up only after its next step is found affordable, so a total equal to the
    // budget still buys that level.
    total += CalcLevelCost(m_BaseAttribute, reached + 1).Value();
    if (total > budget.Value()) break;
  }
  return reached;
}

Money MortgageManagerData::CalcLevelCapacity(const DRMortgageManager& row, int level) {
  // Early steps stop at 5, where level 149 leaves them, and late steps take over: level 100 gives
  // 3^4 * 100 times the base, level 150 gives 3^5 * 5 * 150 times.
  const int earlySteps = std::min(level, FirstLateLevel - 1) / EarlyStepLevels;
  const int lateSteps = level < FirstLateLevel ? 0 : (level - FirstLateLevel) / LateStepLevels + 1;
  return Money(std::pow(3.0, earlySteps) * std::pow(5.0, lateSteps) * row.BaseCapacity().Value() * level);
}

float MortgageManagerData::CalcLevelMoveTime(const DRMortgageManager& row, int level) {
  return ShortenedTime(row.BaseSpeed(), level, 9, 1.5f);
}

float MortgageManagerData::CalcLevelCollectTime(const DRMortgageManager& row, int level) {
  return ShortenedTime(row.BaseLoadSpeed(), level, 8, 0.2f);
}

Money MortgageManagerData::CalcLevelCost(const DRMortgageManager& row, int level) {
  return row.BaseCost() * std::pow(static_cast<double>(row.Factor()), level);
}

}  // namespace Halvora::Game
