/*
 * Shows one of three timed gifts, pays it out and closes the popup. OnOpen takes the gift type and
 * profit speed from the open data, hands both to OpenGift and then writes the texts from m_Row,
 * m_Money and m_Coin. ShowWindow repeats the same amounts in the claim window, and GetTime adds
 * the treasure boxes, saves the claim and resets the shop's time counter. The static inst points
 * to the live form, and dataDto.type selects both the pip list and the saved keys.
 */
#include "ui/rewards/gifts/UI_TimeGift.h"

#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRPurchaser.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "progression/rewards/ShopComponent.h"
#include "ui/core/widgets/UITimeCountDown.h"
#include "ui/main/FormChildren.h"
#include "ui/main/UI_Main.h"
#include "ui/rewards/common/RewardIcons.h"

namespace {
// Passed to the box flight whatever TimeBox holds, so the icons do not show how many boxes are
// added.
constexpr int BoxIcons = 3;
}

const char* UI_TimeGift::TypeName(Type type) {
  switch (type) {
    case Type::Time1:
      return "Time1";
    case Type::Time2:
      return "Time2";
    case Type::Time3:
      return "Time3";
  }
  return "";
}

void UI_TimeGift::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("FreeTime", this, &UI_TimeGift::FreeTime);
  fields.Operation("GetTime", this, &UI_TimeGift::GetTime);
  fields.Operation("Close", this, &UI_TimeGift::Close);
}

void UI_TimeGiftComponent::OnInit(const Framework::UserData& userData) {
  GiftPopup::OnInit(userData);
  const FormChildren find(Object());
  find.Get("SafeArea/Countdown/Text", Text_Countdown);
  find.Get("SafeArea/data/box", Text_TimeBox);
  find.Get("SafeArea/data/money", Text_TimeMoney);
  find.Get("SafeArea/data/jintiao", Text_TimeJintiao);
  find.Object("SafeArea/window/TimeWindow", TimeWindow);
  find.Get("SafeArea/window/TimeWindow/box/Text", Text_timebox);
  find.Get("SafeArea/window/TimeWindow/jintiao/Text", Text_timejintiao);
  find.Get("SafeArea/window/TimeWindow/money/Text", Text_timemoney);
  for (int i = 0; i < 3; ++i) {
    const std::string list = "SafeArea/android/ScrollView" + std::to_string(i + 1);
    find.Object(list, ScrollView[i]);
    find.Object(list + "/Viewport/Content", Pips[i]);
  }
}

void UI_TimeGift::OnInit(const Framework::UserData& userData) {
  UI_TimeGiftComponent::OnInit(userData);
  inst = this;
  Text_Countdown->timeCounterGetter = [] { return GameEntry::Shop().NewUserDiscountTimeCounter(); };
  Text_Countdown->UpdateIntervalCounter();
}

void UI_TimeGift::OnDestroy() {
  // Cleared only while it still points here, so that a form created later keeps its own
  // registration.
  if (inst == this) inst = nullptr;
}

GiftPopup::Keys UI_TimeGift::SaveKeys() const {
  const std::string name = TypeName(dataDto.type);
  // Each gift keeps its own progress: Time2 gives "GiftFreeTimesTime2" and "GiftFreeTime2".
  // Changing a type name would cut players off from what they have saved.
  return {"GiftFreeTimes" + name, "GiftFree" + name};
}

void UI_TimeGift::OnOpen(const Framework::UserData& userData) {
  UGui::OnOpen(userData);
  // Open data of another kind leaves the previous type and profit speed in place.
  if (const auto* dto = Framework::As<UITimeGiftDto>(userData)) dataDto = *dto;
  OpenGift(static_cast<int>(dataDto.type), dataDto._profitSpeed);
  TimeBox = m_Row ? m_Row->baoxiang() : 0;
  const auto& texts = GameEntry::Localization();
  Text_TimeMoney->SetContent(m_Money.ToFormatString());
  Text_TimeJintiao->SetContent(texts.GetString("gift.coin", m_Coin.Value()));
  Text_TimeBox->SetContent(texts.GetString("gift.baoxiang", TimeBox));
  // Comes last because ShowWindow reads TimeBox, which is set above.
  ShowWindowIfEarned();
}

void UI_TimeGift::DrawAllPips() {
  // The types start at 2, so Time3 gives 4 - 2 = 2, the last list. The result indexes Pips, so the
  // type must be one of the three.
  const int shown = static_cast<int>(dataDto.type) - static_cast<int>(Type::Time1);
  for (int i = 0; i < 3; ++i) ScrollView[i]->SetActive(i == shown);
  DrawPips(*Pips[shown]);
}

void UI_TimeGift::ShowWindow() {
  SetWindowShown(true);
  const auto& texts = GameEntry::Localization();
  Text_timebox->SetContent(texts.GetString("gift.baoxiang", TimeBox));
  Text_timejintiao->SetContent(texts.GetString("gift.coin", m_Coin.Value()));
  Text_timemoney->SetContent(m_Money.ToFormatString());
}

void UI_TimeGift::GetTime() {
  // A refused claim ends here: no boxes are added, nothing is saved and the form stays open.
  if (!ClaimFlights(*Text_timemoney, *Text_timejintiao)) return;
  // Only the flight needs the main screen; without it the boxes are still added below.
  if (UI_Main* hud = UI_Main::inst) {
    RewardIcons::Launch(hud->BoxUIPools.Get(), *Text_timebox->Object().Parent(), BoxIcons, 0);
  }
  auto& shop = GameEntry::Shop();
  shop.SetTreasureBoxCount(shop.TreasureBoxCount() + TimeBox);
  SaveTaken();
  shop.ResetTimeCounter();
  GameEntry::UI().CloseUIForm(*this);
}
