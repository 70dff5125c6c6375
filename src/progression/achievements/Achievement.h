#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/amounts/Coin.h"
#include "foundation/tables/DRAchievement.h"

namespace Halvora {

/// One counted event, as the achievements see it: the kind it feeds and its number.
struct CountedEvent {
  AchievementType kind{};
  /// The money taken in, the levels gained, the ship's level, the keepers' total addition; 1 otherwise.
  double value = 1;
};

/// The saved progress of one achievement.
struct AchievementStateBase {
  int currentIndex = 0;
  /// The last stage has been claimed.
  bool fetched = false;
  /// Counted from events over all stages; it never goes back.
  double Value = 0;

  friend bool operator==(const AchievementStateBase&, const AchievementStateBase&) = default;
};

/// The saved progress with the texts of its value. The achievements format their own texts; these are for
/// callers that hold only a state.
class AchievementState : public AchievementStateBase {
 public:
  AchievementState(int index = 0, bool isFetched = false, double value = 0)
      : AchievementStateBase{index, isFetched, value} {}
  AchievementState(const AchievementState&) = default;
  AchievementState& operator=(const AchievementState&) = default;
  virtual ~AchievementState() = default;

  virtual std::string FormatValue(double val) const;
  virtual std::string FormatTitle(std::string txt) const { return txt; }
  /// The text with the value in place of "{0}".
  virtual std::string FormatDesc(const std::string& txt) const;
  std::string ValueFormatted() const { return FormatValue(Value); }
};

/// A state whose value is money. Nothing in the game makes one.
class AchievementCollectMoneyState final : public AchievementState {
 public:
  using AchievementState::AchievementState;
  explicit AchievementCollectMoneyState(const AchievementState& other) : AchievementState(other) {}
  std::string FormatValue(double val) const override;
};

/// What the task bar and the task screen read of an achievement, and the way to claim a stage.
class IAchievement {
 public:
  virtual ~IAchievement() = default;

  /// "{island}_{group}" of its stages, as in "0_3".
  virtual std::string Id() const = 0;
  /// "value / goal", the value never shown above the goal.
  virtual std::string CurrentStateDesc() const = 0;
  virtual std::string CurrentMaxValue() const = 0;
  virtual AchievementType Type() const = 0;
  virtual const AchievementState& State() const = 0;
  virtual bool Reached() const = 0;
  virtual Coin CoinBonus() const = 0;
  /// A claimed last stage; on any other stage it also clears a stale claim.
  virtual bool Fetched() = 0;
  virtual float Progress() const = 0;
  virtual std::string Title() const = 0;
  virtual std::string Description() const = 0;
  virtual const std::string& SpriteId() const = 0;
  virtual int CurrentLevel() const = 0;
  virtual int AchiLevel() const = 0;
  /// Moves to the next stage; the caller grants `CoinBonus` first, and only when it is reached and not
  /// fetched.
  virtual void NextAchi() = 0;
  /// Counts the event if it is of this achievement's kind.
  virtual void DealEvent(const void* sender, const CountedEvent& args) = 0;
  /// A stage beyond the last is brought back to the last, and a claim on any other stage is cleared.
  virtual void UpdateState(const AchievementState& state) = 0;
};

/// An achievement over the rows of one group of the Achievement table, which are its stages in order.
class Achievement : public IAchievement {
 public:
  /// Needs at least one stage.
  explicit Achievement(std::vector<const DRAchievement*> stages);

  /// Null for a kind that the game does not know.
  static std::unique_ptr<Achievement> Create(std::vector<const DRAchievement*> stages);

  std::string Id() const override;
  std::string CurrentStateDesc() const override;
  std::string CurrentMaxValue() const override { return FormatValue(Stage().Value()); }
  const AchievementState& State() const override { return m_State; }
  bool Reached() const override { return Progress() >= 1; }
  Coin CoinBonus() const override { return Coin(Stage().reward()); }
  bool Fetched() override;
  float Progress() const override { return static_cast<float>(m_State.Value / Stage().Value()); }
  std::string Title() const override;
  std::string Description() const override;
  const std::string& SpriteId() const override { return Stage().SpriteId(); }
  int CurrentLevel() const override { return m_State.currentIndex; }
  int AchiLevel() const override { return static_cast<int>(m_Stages.size()); }
  void NextAchi() override;
  void DealEvent(const void* sender, const CountedEvent& args) override;
  void UpdateState(const AchievementState& state) override;

  virtual std::string FormatValue(double value) const;

 protected:
  const DRAchievement& Stage() const { return *m_Stages[m_State.currentIndex]; }
  /// The stage's description in the player's language, with the goal's text as {0}.
  std::string LocalisedDescription(const std::string& goal) const;
  /// Adds the event's number to the value, or keeps the larger of the two.
  virtual void Count(double number) = 0;

  AchievementState m_State;

 private:
  bool OnLastStage() const { return m_State.currentIndex == AchiLevel() - 1; }

  std::vector<const DRAchievement*> m_Stages;
};

}  // namespace Halvora
