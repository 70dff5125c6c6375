/*
 * Fills in the shared gift flow for the rookie offer: its own texts, pip list and save keys.
 * OnOpen computes the package through OpenGift, shows it and reopens the reward window if the
 * videos were already watched. GetRookie then claims it, records it as taken and closes the form.
 * The inst pointer gives other code access to the current screen from OnInit until OnDestroy.
 */
#include "ui/rewards/gifts/UI_RookieGift.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "progression/rewards/ShopComponent.h"
#include "ui/main/FormChildren.h"

void UI_RookieGift::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("FreeRookie", this, &UI_RookieGift::FreeRookie);
  fields.Operation("GetRookie", this, &UI_RookieGift::GetRookie);
  fields.Operation("Close", this, &UI_RookieGift::Close);
}

void UI_RookieGiftComponent::OnInit(const Framework::UserData& userData) {
  GiftPopup::OnInit(userData);
  const FormChildren find(Object());
  find.Get("SafeArea/data/money", Text_RookieMoney);
  find.Get("SafeArea/data/jintiao", Text_RookieJintiao);
  find.Object("SafeArea/android/ScrollView/Viewport/Content", Content);
  find.Object("SafeArea/window/RookieWindow", RookieWindow);
  find.Get("SafeArea/window/RookieWindow/jintiao/Text", Text_rookiejintiao);
  find.Get("SafeArea/window/RookieWindow/money/Text", Text_rookiemoney);
}

void UI_RookieGift::OnInit(const Framework::UserData& userData) {
  UI_RookieGiftComponent::OnInit(userData);
  inst = this;
}

void UI_RookieGift::OnDestroy() {
  // A newer instance may have replaced this one in inst, and its pointer must survive.
  if (inst == this) inst = nullptr;
}

void UI_RookieGift::OnOpen(const Framework::UserData& userData) {
  UGui::OnOpen(userData);
  if (const auto* dto = Framework::As<UIRookieGiftDto>(userData)) dataDto = *dto;
  // This has to run before the texts are set, because it computes m_Coin and m_Money.
  OpenGift(static_cast<int>(Type::Rookie), dataDto._profitSpeed);
  Text_RookieJintiao->SetContent(Framework::Format("X{0}", m_Coin.Value()));
  Text_RookieMoney->SetContent(Framework::Format("X{0}", m_Money.ToFormatString()));
  // Comes last, since ShowWindow overlays a gift whose amounts and texts must be ready.
  ShowWindowIfEarned();
}

void UI_RookieGift::DrawAllPips() {
  DrawPips(*Content);
}

void UI_RookieGift::ShowWindow() {
  SetWindowShown(true);
  Text_rookiejintiao->SetContent(GameEntry::Localization().GetString("gift.coin", m_Coin.Value()));
  Text_rookiemoney->SetContent(m_Money.ToFormatString());
}

void UI_RookieGift::GetRookie() {
  // The window is active only once the gift is earned and unclaimed, so this check guards the
  // reset, the flights and the taken flag together. ClaimFlights hides the window, which stops a
  // repeated tap here.
  if (!window->Active()) return;
  GameEntry::Shop().ResetTimeCounter();
  ClaimFlights(*Text_rookiemoney, *Text_rookiejintiao);
  SaveTaken();
  GameEntry::UI().CloseUIForm(*this);
}
