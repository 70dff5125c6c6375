#pragma once

#include <optional>
#include <span>
#include <string>

#include "foundation/amounts/Coin.h"
#include "foundation/time/IntervalCounter.h"
#include "platform/framework/core/FrameworkComponent.h"

namespace Halvora {

class CardData;

/// The timers of the free rewards (gold bars every 4 hours, a treasure box every 12), the 24-hour countdown
/// of the gifts, the player's unopened boxes and the daily gift's flags. The timers follow the wall clock.
class ShopComponent final : public Framework::FrameworkComponent {
 public:
  /// The daily gift, taken once on each local date.
  class DailyGift {
   public:
    bool HasGiftToday() const { return !IsDateGiftReward(Engine::DateTime::Now()); }
    bool IsDateGiftReward(Engine::DateTime date) const;
    void SetTodayRewarded() { SetDateRewarded(Engine::DateTime::Now()); }
    void SetDateRewarded(Engine::DateTime date);
    /// "yyyy-M-d", as in 2024-3-7.
    static std::string DateKey(Engine::DateTime date);
  };

  /// Needs the player's record; the timers restart from its fetch times.
  void Load();

  /// Null before `Load`.
  const RewardIntervalCounter<Coin>* FreeCoin() const { return m_FreeCoin ? &*m_FreeCoin : nullptr; }
  const IntervalCounter* FreeTreasureBox() const { return m_FreeTreasureBox ? &*m_FreeTreasureBox : nullptr; }
  const IntervalCounter* NewUserDiscountTimeCounter() const {
    return m_NewUserDiscountTimeCounter ? &*m_NewUserDiscountTimeCounter : nullptr;
  }

  /// The 4 gold bars when they are due, and restarts their timer; otherwise none.
  const Coin& FetchFreeCoin(int multiple = 1);
  /// When the free box is due, adds one copy of each card and restarts its timer.
  void FetchTreasureBox(std::span<const CardData> cards);
  /// When the rookie gift or a time gift is taken: the next time gift is on offer for a day from now, and
  /// stays so across restarts.
  void ResetTimeCounter();

  int TreasureBoxCount() const;
  void SetTreasureBoxCount(int count);

  /// Tells the notifications when the free gold bars will next be due, unless they are due now.
  void AddNotify();

  DailyGift dailyGift;

 private:
  std::optional<RewardIntervalCounter<Coin>> m_FreeCoin;
  std::optional<IntervalCounter> m_FreeTreasureBox;
  std::optional<IntervalCounter> m_NewUserDiscountTimeCounter;
};

}  // namespace Halvora
