#pragma once

#include <optional>
#include <span>

#include "foundation/amounts/Coin.h"
#include "foundation/time/IntervalCounter.h"
#include "platform/framework/core/FrameworkComponent.h"

namespace Halvora {

class CardData;

/// The free rewards' timers: four gold bars every four hours, a treasure box every twelve, and the gifts'
/// 24-hour countdown; also the unopened boxes and the daily gift's flag for each date. Built from the player
/// record, which must be loaded first.
class ShopComponent final : public Framework::FrameworkComponent {
 public:
  /// The daily gift's flags, one for each local date.
  class DailyGift {
   public:
    bool HasGiftToday() const;
    bool IsDateGiftReward(Engine::DateTime date) const;
    void SetTodayRewarded() { SetDateRewarded(Engine::DateTime::Now()); }
    void SetDateRewarded(Engine::DateTime date);
    /// "yyyy-M-d", without leading zeros.
    static std::string DateKey(Engine::DateTime date);
  };

  void Load();
  const RewardIntervalCounter<Coin>& FreeCoin() const { return *freeCoin; }
  /// The reward when it is due, else none.
  Coin FetchFreeCoin(int multiple = 1);
  const IntervalCounter& FreeTreasureBox() const { return *m_FreeTreasureBox; }
  /// Adds one copy of each card when the free box is due.
  void FetchTreasureBox(std::span<const CardData> cards);
  const IntervalCounter& NewUserDiscountTimeCounter() const { return *m_NewUserDiscountTimeCounter; }
  void ResetTimeCounter() { m_NewUserDiscountTimeCounter->Restart(); }
  int TreasureBoxCount() const;
  void SetTreasureBoxCount(int count);
  DailyGift& Daily() { return dailyGift; }

 private:
  void AddNotify();

  std::optional<RewardIntervalCounter<Coin>> freeCoin;
  std::optional<IntervalCounter> m_FreeTreasureBox;
  std::optional<IntervalCounter> m_NewUserDiscountTimeCounter;
  DailyGift dailyGift;
};

}  // namespace Halvora
