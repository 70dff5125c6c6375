/*
 * Runs the store's sections: free gold bars, free money, exchange, daily videos and package cards.
 * A section that plays a video goes through PlayVideo, which calls back only on payout; the
 * callback updates counts and then hands over a reward through UI_Reward::Deal. Most reach it by
 * way of ShowReward, while package cards close the store and call it themselves. Sections check
 * UI_Reward::Ready before anything is spent or watched, and counts that must last are kept in the
 * setting store.
 */
#include "ui/rewards/store/UI_ShopSections.h"

#include <fmt/format.h>

#include "foundation/Constants.h"
#include "foundation/amounts/Coin.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRPurchaser.h"
#include "foundation/time/TimeSpanExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/DateTime.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "progression/analytics/AnalysisEvent.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/offers/PurchaserComponent.h"
#include "progression/rewards/ShopComponent.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "ui/core/forms/UIExtension.h"
#include "ui/rewards/reward/UI_Reward.h"
#include "ui/rewards/store/UI_Shop.h"

using RewardType = UI_Reward::RewardType;
namespace AnalysisLabel = Halvora::Constant::Analysis;

namespace {

// Income at the current speed over that many seconds: a speed of 50 over 600 seconds gives 30000.
// Without a game it is the default amount.
Halvora::Money IncomeFor(double seconds) {
  const auto* game = Halvora::Game::ShopGame::CurrentGame;
  return game ? game->ProfitSpeed() * seconds : Halvora::Money();
}

/// Grants the reward, closes every popup, the store among them, and shows it. The deal has asked
/// `UI_Reward::Ready` before it took its price.
void ShowReward(const UI_Reward::RewardContent& content) {
  // Closing comes first, because Deal opens the reward popup and a later sweep would close that
  // too.
  UIExtension::CloseAllPopup(GameEntry::UI());
  UI_Reward::Deal(content);
}

/// Reports the video to the statistics, then plays it; `paid` runs only when it paid out, and never twice for
/// one press: `asking` is set while the answer is awaited. No video is played while the reward popup cannot
/// be shown.
void PlayVideo(std::string label, bool& asking, std::function<void()> paid) {
  if (asking || !UI_Reward::Ready()) return;
  asking = true;
  GameEntry::AnalysisManager().Event(Halvora::AnalysisEventAd(std::move(label)));
  GameEntry::Advertisement().PlayRewardVideo([&asking, paid = std::move(paid)](bool ok) {
    // Cleared before `paid` runs, since that callback may destroy the object owning the flag, as a
    // package card does. It is cleared on refusal as well, so the button works again.
    asking = false;
    if (ok) paid();
  });
}

UI_Reward::RewardContent MoneyReward(const Halvora::Money& money) {
  UI_Reward::RewardContent content;
  content.rewardType = RewardType::Money;
  content.money = money;
  content.desc = GameEntry::Localization().GetString("reward.money", money.ToFormatString());
  return content;
}

UI_Reward::RewardContent CoinReward(int num) {
  UI_Reward::RewardContent content;
  content.rewardType = RewardType::Coin;
  content.num = num;
  content.desc = GameEntry::Localization().GetString("reward.coin", num);
  return content;
}

/// Whole hours, so that a window of a day or more does not read as one that has run out.
std::string Clock(std::int64_t seconds) {
  // 90061 seconds read 25:01:01. The caller clamps to 0 first, as a negative remainder would print
  // minus signs inside the clock.
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// Sections.

void UI_Shop_Section::OnStart() {
  m_Started = true;
  RefreshSection();
}

void UI_Shop_Section::OnEnable() {
  // An enable before OnStart is skipped because OnStart refreshes by itself. Later enables bring
  // the amounts up to date when the section is shown again.
  if (m_Started) RefreshSection();
}

// Free gold bars.

void UI_Shop_FreeCoin::Declare(Engine::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("textCountDown", _textCountDown);
  fields.Required("objDoubleConfirm", objDoubleConfirm);
  fields.Operation("GetReward", this, &UI_Shop_FreeCoin::GetReward);
  fields.Operation("GiveReward", this, &UI_Shop_FreeCoin::GiveReward);
  fields.Operation("GetDoubleReward", this, &UI_Shop_FreeCoin::GetDoubleReward);
}

void UI_Shop_FreeCoin::OnStart() {
  Refresh();
  // The button follows the counter while the page stays open. The direct call above fills it in
  // without waiting for the timer.
  CallEvery(1, 1, [this] { Refresh(); });
}

void UI_Shop_FreeCoin::Refresh() {
  // A missing counter is treated like one still running: the button is off and the text shows a
  // zero time.
  const auto* counter = GameEntry::Shop().FreeCoin();
  if (counter && counter->Reach()) {
    _button->SetInteractable(true);
    _textCountDown->SetContent(GameEntry::Localization().GetString("common.get"));
  } else {
    _button->SetInteractable(false);
    _textCountDown->SetContent(
        Halvora::TimeSpanExtension::TimeFormat(counter ? counter->LeftTime() : Engine::TimeSpan{}, false));
  }
}

// Only opens the confirmation; nothing is fetched until GiveReward runs, either singly or after
// the video.
void UI_Shop_FreeCoin::GetReward() {
  objDoubleConfirm->SetActive(true);
}

void UI_Shop_FreeCoin::GetDoubleReward() {
  PlayVideo(std::string(AnalysisLabel::AdLabelFreeCoin), m_Asking, [this] { GiveReward(true); });
}

void UI_Shop_FreeCoin::GiveReward(bool isDouble) {
  objDoubleConfirm->SetActive(false);
  // Asked before FetchFreeCoin, which takes the free gold bars from the shop component; leaving
  // here keeps them available.
  if (!UI_Reward::Ready()) return;
  // The doubling applies to what was fetched, so 5 become 10. A fetch that yields 0 stays 0 when
  // doubled and ends without a popup.
  const int n = GameEntry::Shop().FetchFreeCoin(1).Value() * (isDouble ? 2 : 1);
  if (n <= 0) return;
  Refresh();
  ShowReward(CoinReward(n));
}

// Free money.

void UI_Shop_FreeMoney::Declare(Engine::Fields& fields) {
  fields.Required("button", _button);
  fields.Required("textMoney", _textMoney);
  fields.Operation("GetReward", this, &UI_Shop_FreeMoney::GetReward);
}

void UI_Shop_FreeMoney::RefreshSection() {
  // Kept in m_Money so that the amount on the label is also the amount paid.
  m_Money = IncomeFor(600);
  _textMoney->SetContent(Framework::Format("X{0}", m_Money.ToFormatString()));
}

void UI_Shop_FreeMoney::GetReward() {
  PlayVideo(std::string(AnalysisLabel::AdLabelFreeMoney), m_Asking,
            [money = m_Money] { ShowReward(MoneyReward(money)); });
}

// Exchange.

void UI_Shop_Exchange::Declare(Engine::Fields& fields) {
  fields.Required("textValue", textValue);
  fields.Required("textSpendValue", textSpendValue);
  fields.Required("btn", btn);
  fields.Required("profitSeconds", profitSeconds);
  fields.Required("spendValue", spendValue);
  fields.Operation("Exchange", this, &UI_Shop_Exchange::Exchange);
}

void UI_Shop_Exchange::RefreshSection() {
  m_Money = IncomeFor(profitSeconds);
  textValue->SetContent(Framework::Format("X{0}", m_Money.ToFormatString()));
  textSpendValue->SetContent(Framework::Format("X{0}", spendValue));
  const auto* game = Halvora::Game::ShopGame::CurrentGame;
  // The button reflects the balance at the last refresh only; Exchange lets UseCoin decide again
  // when pressed.
  btn->SetInteractable(game && game->GetCoin().IsEnough(spendValue));
}

void UI_Shop_Exchange::Exchange() {
  auto* game = Halvora::Game::ShopGame::CurrentGame;
  // UseCoin stands last because it takes the gold bars: without a game or an available popup the
  // test stops before anything is spent. The money then paid is the amount shown at the last
  // refresh.
  if (!game || !UI_Reward::Ready() || !game->UseCoin(spendValue)) return;
  ShowReward(MoneyReward(m_Money));
}

// Daily videos.

std::string UI_Shop_VideoRewardDaily::TodayKey() {
  const Engine::DateTime now = Engine::DateTime::Now();
  // The date is part of the key, so each day counts under its own entry and no reset is needed.
  // The padding keeps the length fixed: month 3, day 7 ends in 0307.
  return fmt::format("DateRewardCount:{:04}{:02}{:02}", now.Year(), now.Month(), now.Day());
}

void UI_Shop_VideoRewardDaily::Declare(Engine::Fields& fields) {
  fields.Required("btn", btn);
  fields.Required("textLimit", textLimit);
  fields.Operation("PlayDailyRewardVideo", this, &UI_Shop_VideoRewardDaily::PlayDailyRewardVideo);
}

void UI_Shop_VideoRewardDaily::RefreshSection() {
  // The store holds the videos used today, and the label shows the rest. At 0 the button goes off.
  const int left = DailyRewardLimit - GameEntry::Setting().GetInt(TodayKey());
  textLimit->SetContent(std::to_string(left));
  btn->SetInteractable(left > 0);
}

void UI_Shop_VideoRewardDaily::PlayDailyRewardVideo() {
  PlayVideo(std::string(AnalysisLabel::AdLabelShopDaily), m_Asking, [this] {
    auto& settings = GameEntry::Setting();
    // The key is built when the video pays, so one started before midnight counts for the day on
    // which it ends.
    const std::string key = TodayKey();
    // At least 1 is stored, so a negative count cannot grant extra videos: a stored -5 becomes 1,
    // not -4. It is written before ShowReward, whose Deal asks for the records to be written.
    settings.SetInt(key, std::max(1, settings.GetInt(key) + 1));
    RefreshSection();
    ShowReward(CoinReward(RewardCoin));
  });
}

// Pips.

void UI_Shop_ADProgress::Declare(Engine::Fields& fields) {
  fields.Field("sprites", _sprites);
  fields.Required("pipTemplate", _pipTemplate);
  fields.Field("maxValue", maxValue);
}

void UI_Shop_ADProgress::OnStart() {
  for (int i = 0; i < maxValue; ++i) {
    Engine::SceneObject& pip = Engine::Templates::Current().Clone(*_pipTemplate, Object());
    pip.SetActive(true);
    _items.emplace_back(pip.Get<Engine::Image>());
  }
  // SetValue may come from a card before the pips exist. The value is kept then, and this first
  // Draw puts it on show.
  m_Inited = true;
  Draw();
}

void UI_Shop_ADProgress::SetValue(int value) {
  _value = value;
  Draw();
}

void UI_Shop_ADProgress::Draw() {
  if (!m_Inited || _sprites.size() < 2) return;
  for (size_t i = 0; i < _items.size(); ++i) {
    // Pip i is filled once the value reaches i + 1. With a value of 2 and 5 pips, the first two
    // take sprite 1 and the others sprite 0; a value above the number of pips fills them all.
    if (_items[i]) _items[i]->SetSprite(_sprites[_value >= static_cast<int>(i) + 1 ? 1 : 0]);
  }
}

// Package cards.

void UI_Shop_VideoRewardItem::Declare(Engine::Fields& fields) {
  fields.Required("progress", _progress);
  fields.Required("typeId", typeId);
  fields.Field("uiShop", _uiShop);
  fields.Required("btn", btn);
  fields.Required("textCountDown", textCountDown);
  fields.Field("objCountDown", objCountDown);
  fields.Operation("PlayRewardVideo", this, &UI_Shop_VideoRewardItem::PlayRewardVideo);
}

void UI_Shop_VideoRewardItem::OnCreate() {
  _purchaseRender = Object().Get<UI_Purchase_Render>();
  // A shop set through the field takes precedence; otherwise the one above this object is used,
  // and PlayRewardVideo closes it.
  if (!_uiShop) _uiShop = Object().GetAbove<UI_Shop>();
}

void UI_Shop_VideoRewardItem::OnStart() {
  _settingSaveKey = Framework::Format("shop.reward.{0}", typeId);
  _drPurchaser = GameEntry::Purchaser().GetPurchaserByType(typeId);
  // Without a row m_Started stays false, so OnEnable starts no countdown, and PlayRewardVideo
  // returns at once.
  if (!_drPurchaser) return;
  // The row gets the current income speed before Render reads its amounts.
  if (const auto* game = Halvora::Game::ShopGame::CurrentGame) _drPurchaser->SetMoney(game->ProfitSpeed());
  if (_purchaseRender) _purchaseRender->Render(*_drPurchaser);
  _progress->SetValue(SavedCount());
  // An Expire of 0 or less means no time window: the countdown is hidden and no timer touches the
  // button.
  m_HasCountDown = _drPurchaser->Expire() > 0;
  (objCountDown ? *objCountDown : textCountDown->Object()).SetActive(m_HasCountDown);
  StartCountDown();
  m_Started = true;
}

void UI_Shop_VideoRewardItem::OnEnable() {
  if (m_Started) StartCountDown();
}

void UI_Shop_VideoRewardItem::OnDisable() {
  StopCalls();
}

void UI_Shop_VideoRewardItem::StartCountDown() {
  // Earlier calls are stopped first, so starting again never leaves two timers running. The
  // immediate refresh replaces a stale time from before the card was disabled.
  StopCalls();
  if (!m_HasCountDown) return;
  RefreshCountDown();
  CallEvery(1, 1, [this] { RefreshCountDown(); });
}

void UI_Shop_VideoRewardItem::RefreshCountDown() {
  const std::int64_t left = Halvora::PurchaserComponent::GetExpireLeftTime(*_drPurchaser);
  // The button goes off when the window closes, and the clock then stays at 00:00:00 because the
  // time is clamped for display.
  btn->SetInteractable(left > 0);
  textCountDown->SetContent(Clock(std::max<std::int64_t>(left, 0)));
}

int UI_Shop_VideoRewardItem::SavedCount() const {
  return GameEntry::Setting().GetInt(_settingSaveKey);
}

// Counts videos towards a purchase that takes _progress->maxValue of them. With 3 needed, the
// first two only store 1 and 2 and ask for the records to be written; the third counts the
// purchase and deals the reward.
void UI_Shop_VideoRewardItem::PlayRewardVideo() {
  if (!_drPurchaser) return;
  PlayVideo(Framework::Format("{0}_{1}", AnalysisLabel::AdLabelShopPackage, typeId), m_Asking, [this] {
    const DRPurchaser& row = *_drPurchaser;
    auto& settings = GameEntry::Setting();
    const int count = SavedCount() + 1;
    settings.SetInt(_settingSaveKey, count);
    if (count >= _progress->maxValue) {
      // A card that is not a package starts again from 0 for its next round, while a package keeps
      // its full count.
      if (!row.IsPackage()) settings.SetInt(_settingSaveKey, 0);
      Halvora::PurchaserComponent::AddBuyCount(row);
      if (row.baoxiang() > 0) {
        auto& shop = GameEntry::Shop();
        // Boxes are credited here because a CoinAndMoney reward carries only gold bars and money.
        shop.SetTreasureBoxCount(shop.TreasureBoxCount() + row.baoxiang());
      }
      UI_Reward::RewardContent content;
      content.rewardType = RewardType::CoinAndMoney;
      content.num = row.coin();
      content.money = row.moneyTotal();
      // Asked after AddBuyCount, so the purchase just made is already counted when availability is
      // decided.
      if (!Halvora::PurchaserComponent::IsAvailable(row)) Object().Destroy();
      if (_uiShop) _uiShop->CloseUI();
      // Deal also asks for the records to be written, which covers the counts and boxes changed
      // above; the other branch has to ask for itself.
      UI_Reward::Deal(content);
    } else {
      GameEntry::RecordsChanged();
    }
    _progress->SetValue(SavedCount());
  });
}

void UI_Shop_PackageView::Declare(Engine::Fields& fields) {
  fields.Field("freeItems", freeItems);
}

void UI_Shop_PackageView::OnStart() {
  for (const auto& item : freeItems) {
    if (!item) continue;
    const DRPurchaser* row = GameEntry::Purchaser().GetPurchaserByType(item->typeId);
    // A card whose type has no row is hidden just like one that is no longer available.
    item->Object().SetActive(row && Halvora::PurchaserComponent::IsAvailable(*row));
  }
}

void UI_Shop_PurchaseView::Declare(Engine::Fields& fields) {
  fields.Field("freeItems", freeItems);
}

void UI_Shop_PurchaseView::Refresh() {
  for (const auto& item : freeItems) {
    if (item) item->SetActive(true);
  }
}

// Renderers.

void UI_Purchase_Render_Coin::Declare(Engine::Fields& fields) {
  fields.Required("textCoin", _textCoin);
}

void UI_Purchase_Render_Coin::Render(const DRPurchaser& row) {
  _textCoin->SetContent(Framework::Format("X{0}", row.coin()));
}

void UI_Purchase_Render_Package::Declare(Engine::Fields& fields) {
  fields.Required("textTitle", textTitle);
  fields.Required("img", img);
  fields.Required("objCoin", objCoin);
  fields.Required("objTreasureBox", objTreasureBox);
  fields.Required("objMoney", objMoney);
  fields.Required("textCoin", textCoin);
  fields.Required("textTreasureBox", textTreasureBox);
  fields.Required("textMoney", textMoney);
}

// Each part appears only when its amount is above 0, and a hidden part keeps its old text. For
// money, money() decides whether it appears and moneyTotal() gives the figure.
void UI_Purchase_Render_Package::Render(const DRPurchaser& row) {
  textTitle->SetContent(row.name());
  objCoin->SetActive(row.coin() > 0);
  if (row.coin() > 0) textCoin->SetContent(Framework::Format("X{0}", row.coin()));
  objMoney->SetActive(row.money() > 0);
  if (row.money() > 0) textMoney->SetContent(Framework::Format("X{0}", row.moneyTotal().ToFormatString()));
  objTreasureBox->SetActive(row.baoxiang() > 0);
  if (row.baoxiang() > 0) textTreasureBox->SetContent(Framework::Format("X{0}", row.baoxiang()));
  img->SetSprite(Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared).Find(row.spriteId()));
}
