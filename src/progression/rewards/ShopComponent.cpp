/*
 * Runs three interval counters that are created in `Load` from stored start times. Fetching a
 * reward checks its counter, restarts it and copies the new start time to the player's record; the
 * gift countdown keeps its start in the settings instead. Until `Load` has run, the fetches give
 * nothing. The daily gift uses no counter, just one flag for each date.
 */
#include "progression/rewards/ShopComponent.h"

#include <limits>

#include "foundation/Constants.h"
#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/startup/NotificationComponent.h"
#include "foundation/time/StoredTime.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/text/Format.h"
#include "progression/cards/CardComponent.h"

namespace Halvora {
namespace {

using Engine::DateTime;
using Engine::TimeSpan;

constexpr auto FreeTreasureBoxInterval = TimeSpan::FromHours(12);
constexpr auto GiftInterval = TimeSpan::FromHours(24);
const std::string TreasureBoxKey = "FreeBox";
/// When the gift countdown last started again, as ticks; until the first gift is taken it runs from the
/// player's first start.
const std::string GiftCountdownKey = "GiftCountdownStart";

}  // namespace

// Month and day are not padded, and the text is the settings key itself, so another format would
// make a gift already taken today look untaken.
std::string ShopComponent::DailyGift::DateKey(DateTime date) {
  return Framework::Format("{0}-{1}-{2}", date.Year(), date.Month(), date.Day());
}

bool ShopComponent::DailyGift::IsDateGiftReward(DateTime date) const {
  return GameEntry::Setting().GetBool(DateKey(date));
}

void ShopComponent::DailyGift::SetDateRewarded(DateTime date) {
  GameEntry::Setting().SetBool(DateKey(date), true);
}

void ShopComponent::Load() {
  const PlayerData& player = *GameEntry::playerData;
  m_FreeCoin.emplace(Constant::GameConfig::FreeCoinInterval, Coin(Constant::GameConfig::FreeCoinNum),
                     player.FreeCoinFecthTime);
  m_FreeTreasureBox.emplace(FreeTreasureBoxInterval, player.FreeTreasureBoxTime);
  const auto giftStart = StoredTime::Parse(GameEntry::Setting().GetString(GiftCountdownKey));
  // A missing or unreadable start falls back to the player's creation time.
  m_NewUserDiscountTimeCounter.emplace(GiftInterval, giftStart.value_or(player.CreateAt()));
  if (!m_FreeCoin->Reach()) AddNotify();
}

const Coin& ShopComponent::FetchFreeCoin(int) {
  if (!m_FreeCoin || !m_FreeCoin->Reach()) return Coin::Zero;
  m_FreeCoin->Restart();
  // Read after `Restart`, since the record needs the new start time; the old one would make the
  // reward due again after the next `Load`.
  GameEntry::playerData->FreeCoinFecthTime = m_FreeCoin->LastActionTime();
  // Must follow the restart, because `AddNotify` does nothing while the reward is due.
  AddNotify();
  return m_FreeCoin->Reward();
}

void ShopComponent::FetchTreasureBox(std::span<const CardData> cards) {
  if (!m_FreeTreasureBox || !m_FreeTreasureBox->Reach()) return;
  // An empty list adds no card but still uses up the free box.
  for (const CardData& card : cards) GameEntry::Card().AddCard(card.CardId(), 1);
  m_FreeTreasureBox->Restart();
  GameEntry::playerData->FreeTreasureBoxTime = m_FreeTreasureBox->LastActionTime();
}

void ShopComponent::ResetTimeCounter() {
  if (!m_NewUserDiscountTimeCounter) return;
  m_NewUserDiscountTimeCounter->Restart();
  GameEntry::Setting().SetString(GiftCountdownKey,
                                 StoredTime::Text(m_NewUserDiscountTimeCounter->LastActionTime()));
}

int ShopComponent::TreasureBoxCount() const {
  return GameEntry::Setting().GetInt(TreasureBoxKey, 0, 0, std::numeric_limits<int>::max());
}

void ShopComponent::SetTreasureBoxCount(int count) {
  GameEntry::Setting().SetInt(TreasureBoxKey, count);
}

void ShopComponent::AddNotify() {
  if (!m_FreeCoin || m_FreeCoin->Reach()) return;
  // Three hours into the four-hour interval, this asks for a notification one hour from now.
  GameEntry::Notification().AddNotification(DateTime::Now() + m_FreeCoin->LeftTime(),
                                            "Free gold bars are waiting for you!");
}

}  // namespace Halvora
