/*
 * Counts events towards the goals of an achievement's stages and words the progress. Create picks
 * the class by the kind in the first stage's row; the classes differ in how Count changes the
 * value, by adding, by keeping the highest or by a fixed step. DealEvent lets through events of
 * the matching kind, and NextAchi moves the stage while the value runs on. Saved progress enters
 * through UpdateState, which brings the index into range, since Stage() reads the stages without a
 * check.
 */
#include "progression/achievements/Achievement.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/amounts/Money.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/host/Log.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/text/Format.h"

namespace Halvora {
namespace {

/// Never infinite, so that the saved value reads back as it was.
double Saturated(double value) {
  // JSON has no infinity, and the library writes one as null. A sum such as 1e308 + 1e308 would
  // overflow; it stays at the largest double instead.
  return std::min(value, std::numeric_limits<double>::max());
}

/// Counts what is above 0.
template <AchievementType Kind>
class Accumulating : public Achievement {
 public:
  using Achievement::Achievement;
  AchievementType Type() const override { return Kind; }
  std::string Description() const override {
    return LocalisedDescription(Framework::Format("{0}", Stage().Value()));
  }

 protected:
  void Count(double number) override {
    // A NaN fails this test too, so it cannot spoil the total.
    if (number > 0) m_State.Value = Saturated(m_State.Value + number);
  }
};

/// Keeps the highest number seen.
template <AchievementType Kind>
class Highest : public Accumulating<Kind> {
 public:
  using Accumulating<Kind>::Accumulating;

 protected:
  // The numbers 5, 3, 8 leave 5, 5, 8. A NaN compares false and leaves the value alone. The base
  // depends on the template's argument, so its members need this->.
  void Count(double number) override { this->m_State.Value = std::max(this->m_State.Value, number); }
};

class AchievementCollectMoney final : public Accumulating<AchievementType::CollectMoney> {
 public:
  using Accumulating::Accumulating;
  std::string Description() const override { return LocalisedDescription(FormatValue(Stage().Value())); }
  std::string FormatValue(double value) const override { return Money::FormatString(value); }
};

using AchievementUpgradeCounter = Accumulating<AchievementType::UpgradeCounter>;
using AchievementUnlockCounter = Accumulating<AchievementType::UnlockCounter>;
using AchievementUnlockDirector = Accumulating<AchievementType::UnlockDirector>;
using AchievementUpgradeManager = Highest<AchievementType::UpgradeManager>;

class AchievementPrestige final : public Highest<AchievementType::Prestige> {
 public:
  using Highest::Highest;
  // Reaches the "value / goal" text and CurrentMaxValue; Description still gives the goal as a
  // plain number.
  std::string FormatValue(double value) const override { return Money::FormatString(value); }
};

/// Each urgent order served counts ten customers.
class AchievementServiceCustomer final : public Accumulating<AchievementType::ServiceCustomer> {
 public:
  using Accumulating::Accumulating;

 protected:
  // The event's own number is ignored: three orders make 30.
  void Count(double) override { m_State.Value = Saturated(m_State.Value + 10); }
};

class AchievementPlayAdvertisement final : public Accumulating<AchievementType::PlayAdVideo> {
 public:
  using Accumulating::Accumulating;

 protected:
  void Count(double) override {
    m_State.Value = Saturated(m_State.Value + 1);
    Engine::Log::Error("Done");
  }
};

}  // namespace

Achievement::Achievement(std::vector<const DRAchievement*> stages) : m_Stages(std::move(stages)) {}

std::unique_ptr<Achievement> Achievement::Create(std::vector<const DRAchievement*> stages) {
  // Reads the first row, so an empty list must not come here. The kind is read before the stages
  // are moved into the new object.
  switch (stages.front()->AchievementType()) {
    case AchievementType::CollectMoney:
      return std::make_unique<AchievementCollectMoney>(std::move(stages));
    case AchievementType::UpgradeCounter:
      return std::make_unique<AchievementUpgradeCounter>(std::move(stages));
    case AchievementType::UnlockCounter:
      return std::make_unique<AchievementUnlockCounter>(std::move(stages));
    case AchievementType::UnlockDirector:
      return std::make_unique<AchievementUnlockDirector>(std::move(stages));
    case AchievementType::UpgradeManager:
      return std::make_unique<AchievementUpgradeManager>(std::move(stages));
    case AchievementType::Prestige:
      return std::make_unique<AchievementPrestige>(std::move(stages));
    case AchievementType::ServiceCustomer:
      return std::make_unique<AchievementServiceCustomer>(std::move(stages));
    case AchievementType::PlayAdVideo:
      return std::make_unique<AchievementPlayAdvertisement>(std::move(stages));
  }
  // Reached for a kind outside the cases above; the caller has to test for null.
  return nullptr;
}

std::string Achievement::Id() const {
  // Read from the current stage, but the same on all of them, as the stages share island and
  // group. Saved states are matched by this text.
  return Framework::Format("{0}_{1}", Stage().IslandId(), Stage().GroupId());
}

std::string Achievement::CurrentStateDesc() const {
  const double goal = Stage().Value();
  // A value of 120 against a goal of 100 reads "100 / 100".
  return Framework::Format("{0} / {1}", FormatValue(std::min(goal, m_State.Value)), FormatValue(goal));
}

bool Achievement::Fetched() {
  // The table may have grown since the claim was saved. A claim at index 2 stands with three
  // stages; with four, index 2 is no longer the last, and the cleared flag opens the way to index
  // 3.
  if (!OnLastStage()) m_State.fetched = false;
  return m_State.fetched;
}

std::string Achievement::Title() const {
  return GameEntry::Localization().GetString(Stage().Title());
}

std::string Achievement::Description() const {
  // Takes Desc itself as the format, with no lookup; the kinds that Create makes override this
  // with the localised text.
  return Framework::Format(Stage().Desc(), Stage().Value());
}

std::string Achievement::LocalisedDescription(const std::string& goal) const {
  return GameEntry::Localization().GetString(Stage().Desc(), goal);
}

std::string AchievementState::FormatValue(double val) const {
  return Framework::Format("{0}", val);
}

std::string AchievementState::FormatDesc(const std::string& txt) const {
  return Framework::Format(txt, Value);
}

std::string AchievementCollectMoneyState::FormatValue(double val) const {
  return Money::FormatString(val);
}

std::string Achievement::FormatValue(double value) const {
  return Framework::Format("{0}", value);
}

void Achievement::NextAchi() {
  // With three stages, a call at index 1 goes to 2 and leaves fetched alone; the next call would
  // go to 3, so the index returns to 2 and fetched is set. The value is not reset, so the new
  // stage may already be reached.
  if (++m_State.currentIndex > AchiLevel() - 1) {
    m_State.currentIndex = AchiLevel() - 1;
    m_State.fetched = true;
  }
}

void Achievement::DealEvent(const void*, const CountedEvent& args) {
  if (args.kind == Type()) Count(args.value);
}

void Achievement::UpdateState(const AchievementState& state) {
  m_State = state;
  const int last = AchiLevel() - 1;
  // Must come before the warnings: they call Id(), which reads Stage() by this index.
  m_State.currentIndex = std::clamp(state.currentIndex, 0, last);
  if (m_State.currentIndex != state.currentIndex) {
    Engine::Log::Warning(
        "[Achievement]{} was saved with currentIndex {} of {} stages, and goes on from stage {}", Id(),
        state.currentIndex, AchiLevel(), m_State.currentIndex);
  }
  if (!std::isfinite(m_State.Value) || m_State.Value < 0) {
    Engine::Log::Warning("[Achievement]{} was saved with a Value of {}, which reads as 0", Id(),
                         m_State.Value);
    m_State.Value = 0;
  }
  // Called for its side effect, which drops a claim saved on a stage that is not the last.
  Fetched();
}

}  // namespace Halvora
