/*
 * Asks for gold bars to open a plot and reports a confirmed purchase through a callback. OnOpen
 * copies the request and fixes the price in m_Price, Unlock charges that price, and OnClose drops
 * the request again.
 */
#include "ui/main/unlock/UI_UnLock.h"

#include "foundation/amounts/Coin.h"
#include "foundation/records/ShopFieldData.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "simulation/game/ShopGame.h"
#include "ui/main/FormChildren.h"

void UI_UnLockComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  FormChildren find(Object());
  find.Get("SafeArea/Message", Text_Message);
  find.Object("SafeArea/btn_unlock", btn_unlock);
  find.Get("SafeArea/btn_unlock/num", Text_num);
  find.Object("SafeArea/btn_nounlock", btn_nounlock);
  find.Get("SafeArea/btn_nounlock/num", Text_nonum);
}

void UI_UnLock::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("Unlock", this, &UI_UnLock::Unlock);
  fields.Operation("Close", this, &UI_UnLock::Close);
}

void UI_UnLock::OnInit(const Framework::UserData& userData) {
  UI_UnLockComponent::OnInit(userData);
  inst = this;
}

void UI_UnLock::OnOpen(const Framework::UserData& userData) {
  if (const auto* opened = Framework::As<UIUnLockDto>(userData)) dto = *opened;
  m_Price = 0;
  std::string name;
  if (dto._game && dto._data) {
    // The cost follows the current profit speed, so it is worked out once per opening and not
    // again at the charge.
    m_Price = dto._data->UnlockCoinCost(dto._game->ProfitSpeed()).Value();
    name = dto._data->Name();
  }
  Text_Message->SetContent(GameEntry::Localization().GetString("unlock.text", name));
  const std::string price = "X" + std::to_string(m_Price);
  Text_num->SetContent(price);
  Text_nonum->SetContent(price);
  const bool enough = dto._game && dto._game->GetCoin().IsEnough(m_Price);
  btn_unlock->SetActive(enough);
  btn_nounlock->SetActive(!enough);
}

void UI_UnLock::OnClose(const Framework::UserData&) {
  // Releases the callback with whatever it captured, and the pointers to the game and the plot.
  dto = {};
}

void UI_UnLock::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void UI_UnLock::Unlock() {
  // A refused charge leaves the popup open and the callback unused.
  if (!dto._game || !dto._game->UseCoin(m_Price)) return;
  // Closing clears dto, so the callback is moved out first; it then stays alive while it runs and
  // cannot be called a second time.
  auto result = std::move(dto._result);
  if (result) result(true);
  GameEntry::UI().CloseUIForm(*this);
}
