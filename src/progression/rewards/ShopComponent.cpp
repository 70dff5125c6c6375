#include "progression/rewards/ShopComponent.h"

#include <limits>

#include "foundation/Constants.h"
#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/startup/NotificationComponent.h"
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

// The last day that was rewarded, as days since the start of year 1: a clock set back to a day before it
// finds that day's gift taken.
const std::string LastDailyGiftDayKey = "DailyGiftLastDay";

int DayNumber(DateTime date) {
  return static_cast<int>(date.Ticks() / TimeSpan::TicksPerDay);
}

}  // namespace

std::string ShopComponent::DailyGift::DateKey(DateTime date) {
  return Framework::Format("{0}-{1}-{2}", date.Year(), date.Month(), date.Day());
}

bool ShopComponent::DailyGift::IsDateGiftReward(DateTime date) const {
  const auto& settings = GameEntry::Setting();
  return settings.GetBool(DateKey(date)) || DayNumber(date) <= settings.GetInt(LastDailyGiftDayKey);
}

void ShopComponent::DailyGift::SetDateRewarded(DateTime date) {
  auto& settings = GameEntry::Setting();
  settings.SetBool(DateKey(date), true);
  settings.SetInt(LastDailyGiftDayKey, std::max(DayNumber(date), settings.GetInt(LastDailyGiftDayKey)));
}

void ShopComponent::Load() {
  const PlayerData& player = *GameEntry::playerData;
  m_FreeCoin.emplace(Constant::GameConfig::FreeCoinInterval, Coin(Constant::GameConfig::FreeCoinNum),
                     player.FreeCoinFecthTime);
  m_FreeTreasureBox.emplace(FreeTreasureBoxInterval, player.FreeTreasureBoxTime);
  m_NewUserDiscountTimeCounter.emplace(GiftInterval, player.CreateAt());
  if (!m_FreeCoin->Reach()) AddNotify();
}

const Coin& ShopComponent::FetchFreeCoin(int) {
  if (!m_FreeCoin || !m_FreeCoin->Reach()) return Coin::Zero;
  m_FreeCoin->Restart();
  GameEntry::playerData->FreeCoinFecthTime = m_FreeCoin->LastActionTime();
  AddNotify();
  return m_FreeCoin->Reward();
}

void ShopComponent::FetchTreasureBox(std::span<const CardData> cards) {
  if (!m_FreeTreasureBox || !m_FreeTreasureBox->Reach()) return;
  for (const CardData& card : cards) GameEntry::Card().AddCard(card.CardId(), 1);
  m_FreeTreasureBox->Restart();
  GameEntry::playerData->FreeTreasureBoxTime = m_FreeTreasureBox->LastActionTime();
}

void ShopComponent::ResetTimeCounter() {
  if (m_NewUserDiscountTimeCounter) m_NewUserDiscountTimeCounter->Restart();
}

int ShopComponent::TreasureBoxCount() const {
  return GameEntry::Setting().GetInt(TreasureBoxKey, 0, 0, std::numeric_limits<int>::max());
}

void ShopComponent::SetTreasureBoxCount(int count) {
  GameEntry::Setting().SetInt(TreasureBoxKey, count);
}

void ShopComponent::AddNotify() {
  if (!m_FreeCoin || m_FreeCoin->Reach()) return;
  GameEntry::Notification().AddNotification(DateTime::Now() + m_FreeCoin->LeftTime(),
                                            "Free gold bars are waiting for you!");
}

}  // namespace Halvora
