/*
 * Shows a gold-bar or money award and grants it plain on closing or raised after a paid video.
 * OnOpen fills the labels from the copied award, and both exits go through Grant and Finish.
 * m_Closing is shared by the exits and lets only the first one of an opening through.
 */
#include "ui/rewards/award/UI_Award.h"

#include "foundation/amounts/Coin.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "progression/video/AdvertisementComponent.h"
#include "ui/main/FormChildren.h"
#include "ui/main/UI_Main.h"
#include "ui/rewards/common/RewardIcons.h"

void UI_AwardComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  const FormChildren find(Object());
  find.Object("SafeArea/window", window);
  find.Object("SafeArea/window/Jintiao", Jintiao);
  find.Get("SafeArea/window/Jintiao/old/Text", JintiaoOld);
  find.Get("SafeArea/window/Jintiao/new/Text", JintiaoNew);
  find.Object("SafeArea/window/Money", Money);
  find.Get("SafeArea/window/Money/old/Text", MoneyOld);
  find.Get("SafeArea/window/Money/new/Text", MoneyNew);
  find.Object("SafeArea/window/AniPos", AniPos);
}

void UI_Award::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("AwardVideo", this, &UI_Award::AwardVideo);
  fields.Operation("Close", this, &UI_Award::Close);
}

void UI_Award::OnInit(const Framework::UserData& userData) {
  UI_AwardComponent::OnInit(userData);
  inst = this;
}

void UI_Award::OnDestroy() {
  // Clears the pointer only while it still names this instance.
  if (inst == this) inst = nullptr;
}

void UI_Award::OnOpen(const Framework::UserData& userData) {
  UGui::OnOpen(userData);
  // The form can be opened again, and a flag left from the last closing would block both exits.
  m_Closing = false;
  const auto* dto = Framework::As<UIAwardDto>(userData);
  if (!dto) return;
  dataDto = *dto;
  if (dataDto._type == UI_Award_Type::jintiao) {
    Money->SetActive(false);
    Jintiao->SetActive(true);
    // These amounts must match what the exits pass to Grant: 1 for closing and VideoGoldBars for
    // the video.
    JintiaoOld->SetContent(Framework::Format("x{0}", 1));
    JintiaoNew->SetContent(Framework::Format("x{0}", VideoGoldBars));
  } else if (dataDto._type == UI_Award_Type::money) {
    Money->SetActive(true);
    Jintiao->SetActive(false);
    MoneyOld->SetContent(dataDto.money.ToFormatString());
    MoneyNew->SetContent((dataDto.money * VideoMoneyFactor).ToFormatString());
  }
}

void UI_Award::AwardVideo() {
  if (m_Closing) return;
  // Set before the video starts, so that closing the popup meanwhile cannot grant the plain award
  // as well.
  m_Closing = true;
  GameEntry::Advertisement().PlayRewardVideo([this](bool paid) {
    if (paid) Grant(VideoGoldBars, VideoMoneyFactor);
    Finish();
  });
}

void UI_Award::CloseUI() {
  if (m_Closing) return;
  m_Closing = true;
  Grant(1, 1);
  Finish();
}

// Uses only the argument that fits the award's type: 500 money with factor 10 hands the HUD 5000
// and ignores goldBars. The number of flying icons is separate from the amount, and the HUD gets
// the flight's delay along with the award.
void UI_Award::Grant(int goldBars, double moneyFactor) {
  UI_Main* hud = UI_Main::inst;
  if (!hud) return;
  if (dataDto._type == UI_Award_Type::jintiao) {
    const float delay = RewardIcons::Launch(hud->JintiaoUIPools.Get(), *AniPos, RewardIcons::GoldBarCount());
    hud->Delayjintiao(Halvora::Coin(goldBars), delay);
  } else if (dataDto._type == UI_Award_Type::money) {
    const float delay = RewardIcons::Launch(hud->MoneyUIPools.Get(), *AniPos, 15);
    hud->DelayMoney(dataDto.money * moneyFactor, delay, AniPos.Get());
  }
}

void UI_Award::Finish() {
  if (UI_Main* hud = UI_Main::inst) hud->SetOpenAward(!hud->IsCD());
  // The form may have been closed already by the time a video reports back.
  if (IsOpen()) GameEntry::UI().CloseUIForm(*this);
}
