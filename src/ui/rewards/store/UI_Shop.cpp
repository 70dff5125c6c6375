/*
 * Switches the store between its free and purchase pages when the tab controller reports a button,
 * and forwards the double video to the free gold bar section.
 */
#include "ui/rewards/store/UI_Shop.h"

#include "platform/engine/assets/Fields.h"
#include "ui/core/components/UIButtonTabController.h"
#include "ui/rewards/store/UI_ShopSections.h"

void UI_Shop::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("tabController", _tabController);
  fields.Required("objFreeView", _objFreeView);
  fields.Required("objPurchaseView", _objPurchaseView);
  fields.Required("freeCoin", _freeCoin);
  fields.Operation("DoubleVideo", this, &UI_Shop::DoubleVideo);
}

void UI_Shop::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  inst = this;
  // Connected in OnInit, before OnOpen selects a tab, so the handler is in place by then.
  m_Nav = _tabController->OnNav.Connect([this](Engine::Button& button) { OnNav(button); });
}

void UI_Shop::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void UI_Shop::OnOpen(const Framework::UserData& userData) {
  UGui::OnOpen(userData);
  if (const auto* data = Framework::As<Data>(userData))
    _tabController->SelectButton(static_cast<int>(data->tabId));
}

// Pages go by the button's position in the controller's list, compared by address: first free,
// second purchase. A further button changes neither page.
void UI_Shop::OnNav(Engine::Button& button) {
  const auto& tabs = _tabController->Buttons;
  if (!tabs.empty() && tabs[0].Get() == &button) {
    _objFreeView->SetActive(true);
    _objPurchaseView->SetActive(false);
  } else if (tabs.size() > 1 && tabs[1].Get() == &button) {
    _objFreeView->SetActive(false);
    _objPurchaseView->SetActive(true);
  }
}

void UI_Shop::DoubleVideo() {
  _freeCoin->GetDoubleReward();
}
