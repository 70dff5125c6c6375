#include "ui/rewards/gifts/UI_RookieGift.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "progression/rewards/ShopComponent.h"
#include "ui/rewards/common/FindPath.h"

void UI_RookieGift::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("FreeRookie", this, &UI_RookieGift::FreeRookie);
  fields.Operation("GetRookie", this, &UI_RookieGift::GetRookie);
  fields.Operation("Close", this, &UI_RookieGift::Close);
}

void UI_RookieGift::OnInit(const Framework::UserData& userData) {
  GiftPopup::OnInit(userData);
  inst = this;
  Engine::SceneObject& root = Object();
  Text_RookieMoney = FindPath<Engine::Text>(root, "SafeArea/data/money");
  Text_RookieJintiao = FindPath<Engine::Text>(root, "SafeArea/data/jintiao");
  Content = root.Find("SafeArea/android/ScrollView/Viewport/Content");
  Text_rookiejintiao = FindPath<Engine::Text>(root, "SafeArea/window/RookieWindow/jintiao/Text");
  Text_rookiemoney = FindPath<Engine::Text>(root, "SafeArea/window/RookieWindow/money/Text");
}

void UI_RookieGift::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void UI_RookieGift::OnOpen(const Framework::UserData& userData) {
  UGui::OnOpen(userData);
  if (const auto* dto = Framework::As<UIRookieGiftDto>(userData)) dataDto = *dto;
  OpenGift(static_cast<int>(Type::Rookie), dataDto._profitSpeed);
  Text_RookieJintiao->SetContent(Framework::Format("X{0}", m_Coin.Value()));
  Text_RookieMoney->SetContent(Framework::Format("X{0}", m_Money.ToFormatString()));
}

void UI_RookieGift::DrawAllPips() {
  DrawPips(*Content);
}

void UI_RookieGift::ShowWindow() {
  window->SetActive(true);
  Text_rookiejintiao->SetContent(GameEntry::Localization().GetString("gift.coin", m_Coin.Value()));
  Text_rookiemoney->SetContent(m_Money.ToFormatString());
}

void UI_RookieGift::GetRookie() {
  if (!window->Active()) return;
  GameEntry::Shop().ResetTimeCounter();
  ClaimFlights(*Text_rookiemoney, *Text_rookiejintiao);
  SaveTaken();
  GameEntry::UI().CloseUIForm(*this);
}
