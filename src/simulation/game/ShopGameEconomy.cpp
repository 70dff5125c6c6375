// The island's books: spending, rates, boosts, offline earnings, plots, prestige and keepers.
#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <utility>

#include "foundation/Constants.h"
#include "foundation/amounts/Coin.h"
#include "foundation/records/IslandData.h"
#include "foundation/records/PlayerData.h"
#include "foundation/records/ShopFieldData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/util/EntityExtension.h"
#include "platform/engine/host/DateTime.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/entity/EntityManager.h"
#include "platform/services/UsageStatistics.h"
#include "progression/cards/CardAdditionCalculator.h"
#include "progression/keepers/MagicStoreKeeperDataCollection.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/shop/Shop.h"
#include "simulation/shop/ShopBox.h"
#include "simulation/shop/ShopField.h"
#include "tutorial/GuideManager.h"

namespace Halvora::Game {

using Engine::DateTime;
using Engine::TimeSpan;
using Framework::FrameworkLog;
using namespace Constant::GameConfig;

// Checks the price in full before touching the balance, so a refusal changes nothing. A price
// equal to the balance passes and leaves zero. The sum is also booked in `MoneySpent`. Unlike
// `AddMoney`, this raises no MoneyChanged event.
bool ShopGame::UseMoney(const Money& m) {
  Money& money = GetMoney();
  // A price that is no amount at all, below zero or beyond every number, would spoil the books.
  if (!(m >= 0) || !std::isfinite(m.Value()) || money < m) return false;
  money.Minus(m);
  islandData().MoneySpent.Add(m);
  GameEntry::RecordsChanged();
  return true;
}

// Zero passes and still raises the event. The balance is raised first, so a listener that reads
// `GetMoney` already sees the new total, while the event carries only the amount added.
void ShopGame::AddMoney(const Money& money) {
  if (!(money >= 0) || !std::isfinite(money.Value())) {
    FrameworkLog::Warning("[ShopGame]AddMoney refused:{0}", money.ToString());
    return;
  }
  GetMoney().Add(money);
  InvokeEvent(MoneyChangedEventArgs(*this, money));
}

bool ShopGame::UseCoin(int coinCnt) {
  Coin& coin = GetCoin();
  // The negative check matters because taking away a negative count would raise the balance.
  if (coinCnt < 0 || coin.Value() < coinCnt) return false;
  coin.Minus(coinCnt);
  GameEntry::RecordsChanged();
  return true;
}

void ShopGame::UpdateShopProductSpeed() {
  Money sum;
  for (const auto& [id, shop] : shops) {
    // A handle whose shop is gone and a shop that is not shown earn nothing, so call this again
    // whenever a shop appears, vanishes or changes speed.
    if (shop && shop->IsShown()) sum.Add(shop->ProductSpeed());
  }
  m_ProductSpeed.SetValue(sum.Value());
  UpdateProfitSpeed();
}

void ShopGame::UpdateCollectSpeed() {
  // At least one shop is assumed, since with none both terms of the divisor below would be zero.
  const int n = std::max<int>(1, static_cast<int>(islandData().shops.size()));
  const MortgageManagerData& ship = *islandData().manager;
  // Capacity divided by the time of a full round: each shop costs two moves and one collection.
  // With capacity 120, move time 2, collect time 1 and 3 shops that is 120 / (2 * 3 * 2 + 1 * 3) =
  // 8.
  const double rate =
      ship.Capacity().Value() / (ship.MoveTime() * n * 2.0 + static_cast<double>(ship.CollectTime()) * n);
  m_CollectSpeed.SetValue(rate);
  UpdateProfitSpeed();
}

// Income is capped by the slower of making and collecting: product speed 10 with collect speed 8
// gives 8. An unchanged result returns early, so listeners hear only of real changes.
void ShopGame::UpdateProfitSpeed() {
  const Money income = Money::Min(m_ProductSpeed, m_CollectSpeed);
  if (income == profitSpeed) return;
  profitSpeed.SetValue(income.Value());
  InvokeEvent(ShopGameEventProfitSpeedChanged(*this, profitSpeed));
}

Money ShopGame::GetShopSumPrice() const {
  Money sum;
  for (Shop* shop : ShopList()) sum.Add(shop->CommodityPrice());
  return sum;
}

// Adds to the time already on the counter. The event goes out on each call, so a listener can be
// told "on" while the boost is already on.
void ShopGame::AddProfitDoubleTime(float duration) {
  m_ProfitDoubleTimeCounter.AddInterval(duration);
  m_ProfitDouble = true;
  InvokeEvent(DoubleProfitEventArgs(true, *this));
}

namespace {

const std::string ProfitDoubleLeftKey = "BoostLeft:ProfitDouble";
const std::string VisitorRushLeftKey = "BoostLeft:VisitorRush";

/// Whole milliseconds, rounded up so that a boost about to end still resumes.
void SaveLeft(const std::string& key, bool running, const Orvel::Time::LogicTimeDownCounter& counter) {
  auto& settings = GameEntry::Setting();
  // A boost that is not running counts as zero left, which removes its key instead of keeping a
  // stale time. For example, 12.3404 seconds left are stored as 12341.
  const double left = running ? counter.TimeInterval() - counter.TimePassed() : 0;
  if (left > 0) {
    settings.SetInt(key, Engine::Saturate<int>(std::ceil(left * 1000)));
  } else {
    settings.RemoveSetting(key);
  }
}

float SavedLeft(const std::string& key) {
  // The cast comes before the division, so the fraction survives: 12341 gives 12.341 seconds.
  return static_cast<float>(GameEntry::Setting().GetInt(key, 0, 0, std::numeric_limits<int>::max())) / 1000;
}

}  // namespace

void ShopGame::SaveBoosts() const {
  // Before the resume neither boost is marked as running yet, so saving then would delete the
  // times kept by the last run.
  if (!m_BoostsResumed) return;
  SaveLeft(ProfitDoubleLeftKey, m_ProfitDouble, m_ProfitDoubleTimeCounter);
  SaveLeft(VisitorRushLeftKey, m_VisitorSolicitController.IsTurbo(),
           m_VisitorSolicitController.TurboCounter());
}

void ShopGame::ResumeBoosts() {
  // The flag is set by the same step that tests it, so a second call cannot add the saved time
  // twice. It also opens the way for `SaveBoosts`.
  if (std::exchange(m_BoostsResumed, true)) return;
  if (const float left = SavedLeft(ProfitDoubleLeftKey); left > 0) AddProfitDoubleTime(left);
  if (const float left = SavedLeft(VisitorRushLeftKey); left > 0)
    m_VisitorSolicitController.AddSolicitVisitorSpeedUpTime(left);
}

TimeSpan ShopGame::PromotionLeftTime() const {
  const TimeSpan left = islandData().PromotionEndTime - DateTime::Now();
  // An end in the past gives zero. The upper bound holds when the clock has been set back and the
  // end seems further off than a promotion can last.
  return std::clamp(left, TimeSpan{}, PromotionTimeMax);
}

void ShopGame::AddPromotionTime() {
  const DateTime now = DateTime::Now();
  DateTime& end = islandData().PromotionEndTime;
  // A running promotion is extended from its end, an expired one restarts from now. If the step
  // were 2 hours and the limit 8, then 7 hours left would become 8, not 9.
  const DateTime start = std::max(now, end);
  end = std::min(start + PromotionTimeAddStep, now + PromotionTimeMax);
}

namespace {

bool VideoPlaying() {
  const auto* video = Framework::FrameworkComponent::Find<AdvertisementComponent>();
  return video && video->Playing();
}

}  // namespace

void ShopGame::ShowOfflineProfit() {
  const bool playing = VideoPlaying();
  FrameworkLog::Info("GameEntry.Advertisement.Playing:{0}", playing);
  m_OfferAfterVideo = false;
  // A tutorial step takes the screen: nothing is offered and the absence is not carried over.
  m_UntakenSince = {};
  if (Guide::GuideManager::IsGuiding()) return;
  const IslandData& island = islandData();
  const DateTime now = DateTime::Now();
  if (playing && island.leftAt.Ticks() != 0) {
    // A video takes the screen: the absence up to this return waits, untaken, until the video has answered.
    m_UntakenSince = island.leftAt;
    m_ReturnedAt = now;
    m_OfferAfterVideo = true;
    return;
  }
  // Without a stored leave time the absence is taken as zero long.
  if (!playing) OfferAbsence(island.leftAt.Ticks() == 0 ? now : island.leftAt, now);
}

void ShopGame::OfferAfterVideo() {
  if (!m_OfferAfterVideo || VideoPlaying()) return;
  m_OfferAfterVideo = false;
  if (Guide::GuideManager::IsGuiding()) {
    m_UntakenSince = {};
    return;
  }
  // The end is the moment of return, not the present, so time spent watching the video is not paid
  // as absence.
  OfferAbsence(m_UntakenSince, m_ReturnedAt);
}

// `left` must stay a copy: `OfferAfterVideo` passes `m_UntakenSince` itself, which the first
// statement clears.
void ShopGame::OfferAbsence(DateTime left, DateTime until) {
  m_UntakenSince = {};
  const IslandData& island = islandData();
  const TimeSpan away = until - left;
  if (away.TotalSeconds() < MinOfflineProfitSeconds) return;
  const float bonus = CardAddition() ? CardAddition()->GetProfitAddition(m_IslandId) : 0;
  const Money rate = profitSpeed * (1 + bonus);
  Money profit = rate * away.TotalSeconds();
  // The promoted part of the absence is paid a second time. Away from 10:00 to 12:00 with the
  // promotion ending at 11:00, a rate of 15 gives 15 * 7200 + 15 * 3600 = 162000. An end before
  // `left` gives a negative span and adds nothing.
  const TimeSpan promoted = std::min(until, island.PromotionEndTime) - left;
  if (promoted > TimeSpan{}) profit.Add(rate * promoted.TotalSeconds());
  if (IGameMainUI* ui = uiMain()) {
    // Set before the HUD is called, so that a grant made during that call is not overwritten.
    // Without a HUD nothing is marked untaken.
    m_UntakenSince = left;
    ui->ShowOfflineProfit(away, profit);
  }
}

void ShopGame::SaveLeaveTime() {
  DateTime& leftAt = islandData().leftAt;
  // After 90 seconds played behind the clock the stored time lies 90 seconds ahead, which shortens
  // the next absence by as much.
  leftAt = m_UntakenSince.Ticks() != 0 ? m_UntakenSince
                                       : DateTime::Now() + TimeSpan::FromSeconds(m_PlayedBehindClock);
  FrameworkLog::Error("[ShopGame]SaveLeaveTime");
}

bool ShopGame::CanShopUnlock(int shopIndex) const {
  // Slots open strictly in order: with 2 as the highest open slot, only 3 qualifies.
  return shopIndex == islandData().MaxUnlockShopIndex() + 1;
}

bool ShopGame::UnlockShop(int index, CurrencyType currencyType) {
  // The cast gives null for an empty slot or for a building that is no longer a plot, so a
  // repeated request for an opened slot stops here.
  auto* field = dynamic_cast<ShopField*>(BuildingAt(index));
  if (!field || !field->IsShown()) return false;
  const Money cost = field->Data().UnlockCost();
  if (currencyType == CurrencyType::Money && !UseMoney(cost)) {
    FrameworkLog::Warning("[ShopGame]UnlockShop failed. index:{0} cost:{1} Currency:{2} current value:{3}",
                          index, cost.ToFormatString(), "Money", GetMoney().ToFormatString());
    return false;
  }
  const ShopConfig* config = map->GetShopConfigByIndex(index);
  auto shopData = std::make_shared<ShopData>(*config);
  GameEntry::Entity().HideEntity(*field);
  shopData->game = this;
  islandData().AddShopData(index, shopData);
  shopData->IsNew = true;
  ShopBoxData box;
  box.game = this;
  box.Data = shopData;
  // An island upgrade while the box drops has cleared the slot: the shop is not shown on the new island.
  box.Complete = [this, shopData, index] {
    // `CurrentGame` is compared first because the box may finish after this game has gone, and
    // `this` must not be used then.
    if (CurrentGame == this && islandData().GetShopData(index) == shopData)
      EntityExtension::ShowShop(GameEntry::Entity(), shopData);
  };
  EntityExtension::ShowShopBox(GameEntry::Entity(), std::move(box));
  InvokeEvent(UnlockCounterEventArgs(*this, *shopData));
  m_VisitorSolicitController.ResetSolicitVisitorTime();
  Services::UsageStatistics::Current().SetUserLevel(index + 1);
  return true;
}

void ShopGame::ConfirmCoinUnlockShop(ShopFieldData& data) {
  IGameMainUI* ui = uiMain();
  if (!ui) return;
  // The slot is copied because the answer may come after `data` has gone. `UnlockShop` looks the
  // plot up again.
  const int slot = data.PositionIndex();
  ui->ConfirmUnlockShop(*this, data, [this, slot](bool result) {
    if (result) UnlockShop(slot, CurrencyType::Coin);
  });
}

int ShopGame::Upgrade() {
  IslandData& island = islandData();
  const int beans = island.CurrentMagicBean();
  island.Upgrade(beans);
  GameEntry::RecordsChanged();
  if (MortgageManager* ship = Manager()) ship->Reset();
  // Only a request: `ShopGameStatePlay` sees it on its next update and starts the rebuild.
  m_State = GameState::Reload;
  return beans;
}

bool ShopGame::UnlockMagicStoreKeeper(int storeKeeperId) {
  if (!m_Keepers) return false;
  const auto keeper = m_Keepers->GetById(storeKeeperId);
  // A level above zero means the keeper is already owned. The refusals come before the payment, so
  // a refused request costs nothing.
  if (!keeper || keeper->Level() > 0 || GetCoin().Value() < keeper->UpgradeCost()) return false;
  if (!UseCoin(keeper->UpgradeCost())) return false;
  keeper->Unlock();
  islandData().AddMagicStoreKeeper(keeper);
  InvokeEvent(UnlockDirectorEventArgs(*this, 1));
  return true;
}

bool ShopGame::UpgradeMagicStoreKeeper(int storeKeeperId) {
  if (!m_Keepers) return false;
  const auto keeper = m_Keepers->GetById(storeKeeperId);
  // The payment stands last in the condition, so no coins leave for an unknown or still locked
  // keeper.
  if (!keeper || keeper->Level() <= 0 || !UseCoin(keeper->UpgradeCost())) return false;
  keeper->Upgrade();
  return true;
}

}  // namespace Halvora::Game
