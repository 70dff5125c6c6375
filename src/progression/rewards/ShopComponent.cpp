#include "progression/rewards/ShopComponent.h"

#include <fmt/format.h>

#include "foundation/Constants.h"
#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/startup/NotificationComponent.h"
#include "platform/framework/data/SettingStore.h"
#include "progression/cards/CardComponent.h"
#include "progression/cards/CardData.h"

namespace Halvora {

using Engine::DateTime;
using Engine::TimeSpan;
using namespace Constant::GameConfig;

namespace {

const std::string FreeBoxKey = "FreeBox";

}  // namespace

std::string ShopComponent::DailyGift::DateKey(DateTime date) {
  return fmt::format("{}-{}-{}", date.Year(), date.Month(), date.Day());
}

bool ShopComponent::DailyGift::HasGiftToday() const {
  return !IsDateGiftReward(DateTime::Now());
}

bool ShopComponent::DailyGift::IsDateGiftReward(DateTime date) const {
  return GameEntry::Setting().GetBool(DateKey(date));
}

void ShopComponent::DailyGift::SetDateRewarded(DateTime date) {
  GameEntry::Setting().SetBool(DateKey(date), true);
}

void ShopComponent::Load() {
  const PlayerData& player = *GameEntry::playerData;
  freeCoin.emplace(FreeCoinInterval, Coin(FreeCoinNum), player.FreeCoinFecthTime);
  m_FreeTreasureBox.emplace(TimeSpan::FromHours(12), player.FreeTreasureBoxTime);
  m_NewUserDiscountTimeCounter.emplace(TimeSpan::FromHours(24), player.CreateAt());
  if (!freeCoin->Reach()) AddNotify();
}

Coin ShopComponent::FetchFreeCoin(int) {
  if (!freeCoin->Reach()) return Coin::Zero;
  freeCoin->Restart();
  GameEntry::playerData->FreeCoinFecthTime = freeCoin->LastActionTime();
  AddNotify();
  return freeCoin->Reward();
}

void ShopComponent::FetchTreasureBox(std::span<const CardData> cards) {
  if (!m_FreeTreasureBox->Reach()) return;
  for (const CardData& card : cards) GameEntry::Card().AddCard(card.CardId(), 1);
  m_FreeTreasureBox->Restart();
  GameEntry::playerData->FreeTreasureBoxTime = m_FreeTreasureBox->LastActionTime();
}

int ShopComponent::TreasureBoxCount() const {
  return GameEntry::Setting().GetInt(FreeBoxKey);
}

void ShopComponent::SetTreasureBoxCount(int count) {
  GameEntry::Setting().SetInt(FreeBoxKey, count);
}

void ShopComponent::AddNotify() {
  if (freeCoin->Reach()) return;
  GameEntry::Notification().AddNotification(DateTime::Now() + freeCoin->NextTime(), "free gold bars");
}

}  // namespace Halvora
