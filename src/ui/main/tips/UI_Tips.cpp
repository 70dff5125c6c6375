/*
 * Offers the player the money earned while away and pays it out one, two or three times over.
 * Opening copies the offer into dataDto, which both the labels and the payout read, so a new offer
 * through ResetGuaji changes them together. Closing, the video and the gold bars pay through
 * AddMoney first and then end in CloseForm, which settles the offer with the game before the form
 * goes.
 */
#include "ui/main/tips/UI_Tips.h"

#include "foundation/Constants.h"
#include "foundation/amounts/Coin.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/time/TimeSpanExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "ui/core/flights/UIPools.h"
#include "ui/main/FormChildren.h"
#include "ui/main/UI_Main.h"

using Halvora::Money;
namespace GameConfig = Halvora::Constant::GameConfig;

namespace {
constexpr int OfflineMoneyIcons = 15;
}

void UI_TipsComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  FormChildren find(Object());
  find.Get("SafeArea/guaji/Time", GuajiTime);
  find.Object("SafeArea/guaji/money", money);
  find.Object("SafeArea/guaji/btn_guajiJintiao", btn_guajiJintiao);
  find.Get("SafeArea/guaji/btn_guajiJintiao/Text1", Text_unguajijintiao);
  find.Object("SafeArea/guaji/AniPos", AniPos);
  find.Object("SafeArea/guaji/btn_unguajiJintiao", btn_unguajiJintiao);
  find.Get("SafeArea/guaji/btn_unguajiJintiao/Text1", Text_guajijintiao);
  find.Object("SafeArea/window", window);
  find.Get("SafeArea/window/Text", Text_X3);
}

void UI_Tips::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("GuajiVideo", this, &UI_Tips::GuajiVideo);
  fields.Operation("OpenJintiaoWindow", this, &UI_Tips::OpenJintiaoWindow);
  fields.Operation("CloseJintiaoWindow", this, &UI_Tips::CloseJintiaoWindow);
  fields.Operation("GuajiJintiao", this, &UI_Tips::GuajiJintiao);
}

void UI_Tips::OnInit(const Framework::UserData& userData) {
  UI_TipsComponent::OnInit(userData);
  inst = this;
  // The price is a constant, so both variants of the button get their label once here and not on
  // each opening.
  const std::string price = GameEntry::Localization().GetString("tips.text5", GameConfig::guaji_jintiao);
  Text_unguajijintiao->SetContent(price);
  Text_guajijintiao->SetContent(price);
}

void UI_Tips::OnOpen(const Framework::UserData& userData) {
  // Opened without a UITipsDto, the popup keeps the offer it already holds.
  if (const auto* dto = Framework::As<UITipsDto>(userData)) dataDto = *dto;
  ShowOffer();
  // Exactly one of the two buttons is shown; with no game the price counts as out of reach.
  const bool enough = dataDto._game && dataDto._game->GetCoin().IsEnough(GameConfig::guaji_jintiao);
  btn_guajiJintiao->SetActive(enough);
  btn_unguajiJintiao->SetActive(!enough);
}

void UI_Tips::OnClose(const Framework::UserData&) {
  window->SetActive(false);
}

void UI_Tips::OnDestroy() {
  // Another instance may have taken the pointer since, and its entry must survive this one's end.
  if (inst == this) inst = nullptr;
}

void UI_Tips::ShowOffer() {
  GuajiTime->SetContent(Halvora::TimeSpanExtension::TimeFormatGuaJi(dataDto._time));
  if (auto* text = money->GetBelow<Engine::Text>()) text->SetContent(dataDto._profit.ToFormatString());
}

void UI_Tips::ResetGuaji(Engine::TimeSpan time, const Money& profit) {
  dataDto._time = time;
  dataDto._profit = profit;
  ShowOffer();
  // The gold-bar window may already be open, so its tripled amount is rewritten along with the
  // offer.
  Text_X3->SetContent((profit * 3).ToFormatString() + ")");
}

void UI_Tips::OpenJintiaoWindow() {
  window->SetActive(true);
  Text_X3->SetContent((dataDto._profit * 3).ToFormatString() + ")");
}

void UI_Tips::CloseJintiaoWindow() {
  window->SetActive(false);
}

// Multiplies the offer by num: a profit of 200 taken with 3 pays 600. With the HUD present, icons
// fly and the HUD receives the sum with their delay; otherwise the game is credited directly. Only
// one of the two may run, or the money would count twice.
void UI_Tips::AddMoney(int num) {
  const Money earned = dataDto._profit * num;
  UI_Main* hud = UI_Main::inst;
  if (hud && hud->MoneyUIPools && AniPos) {
    const float delay = UI_Main::LaunchIcons(*hud->MoneyUIPools, *AniPos, OfflineMoneyIcons);
    hud->DelayMoney(earned, delay, AniPos.Get());
  } else if (dataDto._game) {
    dataDto._game->AddMoney(earned);
  }
}

// Every way out settles the offer, so that the next leave time is stored as it is.
void UI_Tips::CloseForm() {
  if (dataDto._game) dataDto._game->OfflineProfitTaken();
  GameEntry::UI().CloseUIForm(*this);
}

void UI_Tips::CloseUI() {
  AddMoney(1);
  CloseForm();
}

void UI_Tips::GuajiVideo() {
  GameEntry::AnalysisManager().Event(
      Halvora::AnalysisEventAd(std::string(Halvora::Constant::Analysis::AdLabelOfflineProfitDouble)));
  // The popup can be destroyed before the video ends, so the callback keeps a handle and tests it
  // before touching any member.
  GameEntry::Advertisement().PlayRewardVideo([self = Engine::Handle<UI_Tips>(this)](bool rewarded) {
    if (!self) return;
    if (rewarded) self->AddMoney(2);
    self->CloseForm();
  });
}

void UI_Tips::GuajiJintiao() {
  // UseCoin comes first in the condition's outcome: the tripled payout follows only when the gold
  // bars were really taken.
  if (dataDto._game && dataDto._game->UseCoin(GameConfig::guaji_jintiao)) AddMoney(3);
  window->SetActive(false);
  CloseForm();
}
