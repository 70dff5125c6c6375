#include "ui/main/UI_Main.h"

#include "foundation/amounts/Coin.h"
#include "foundation/records/IslandData.h"
#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/util/SoundExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/form/FormManager.h"
#include "simulation/game/ShopGame.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/shop/Shop.h"
#include "ui/core/RollingMoney.h"
#include "ui/main/manager/UI_Manager.h"
#include "ui/main/map/UI_Map.h"
#include "ui/main/setting/UI_Setting.h"
#include "ui/main/tips/UI_Tips.h"
#include "ui/main/unlock/UI_UnLock.h"

using Halvora::Game::ShopGameEventId;

void UI_Main::Declare(Engine::Fields& fields) {
  fields.Required("money", m_MoneyText);
  fields.Required("coin", m_CoinText);
  fields.Required("profit", m_ProfitText);
  fields.Operation("OpenSetting", this, &UI_Main::OpenSetting);
  fields.Operation("OpenChaojijingjiren", this, &UI_Main::OpenChaojijingjiren);
  fields.Operation("OpenMap", this, &UI_Main::OpenMap);
}

void UI_Main::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  inst = this;
  m_RollingMoney = &Object().GetOrAdd<Orvel::Components::RollingMoney>();
  m_RollingMoney->SetShowDelegate([text = m_MoneyText](const std::string& shown) {
    if (text) text->SetContent(shown);
  });
  using namespace Halvora::SoundExtension;
  Mute(GameEntry::Sound(), MusicGroup, GameEntry::Setting().GetBool("Music"));
  Mute(GameEntry::Sound(), EffectGroup, GameEntry::Setting().GetBool("Sound"));
}

void UI_Main::OnOpen(const Framework::UserData& userData) {
  if (const auto* dto = Framework::As<UIMainDto>(userData); dto && dto->game) Bind(*dto->game);
}

void UI_Main::OnClose(const Framework::UserData&) {
  m_Connections.clear();
  m_Game = nullptr;
}

void UI_Main::OnDestroy() {
  if (inst == this) inst = nullptr;
}

void UI_Main::Bind(Halvora::Game::ShopGame& game) {
  m_Connections.clear();
  m_Game = &game;
  // The island record is replaced at prestige, so the money is looked up through the game each time.
  m_Connections.push_back(game.eventListener.Connect([this](Halvora::Game::ShopGame& sender, const auto& e) {
    if (e.EventId() == ShopGameEventId::ProfitSpeedChanged || e.EventId() == ShopGameEventId::ProfitDouble) {
      ShowProfitSpeed();
    }
    if (e.EventId() == ShopGameEventId::MoneyChanged) m_RollingMoney->ToValue(sender.GetMoney());
  }));
  m_Connections.push_back(
      game.GetCoin().onValueChanged.Connect([this](const auto&, const auto&) { ShowCoin(); }));
  m_RollingMoney->SetValue(game.GetMoney());
  ShowCoin();
  ShowProfitSpeed();
  CallEvery(0.25f, 0.25f, [this] {
    if (m_Game && !m_RollingMoney->IsRolling() && !(m_RollingMoney->Value() == m_Game->GetMoney())) {
      m_RollingMoney->ToValue(m_Game->GetMoney());
    }
  });
}

void UI_Main::UpdateMoney(const Halvora::Money& money) {
  m_RollingMoney->ToValue(money);
}

void UI_Main::ShowCoin() {
  if (m_Game && m_CoinText) m_CoinText->SetContent(m_Game->GetCoin().ToString());
}

void UI_Main::ShowProfitSpeed() {
  if (!m_Game || !m_ProfitText) return;
  Halvora::Money rate = m_Game->ProfitSpeed();
  if (m_Game->ProfitDouble()) rate.Multiply(2);
  m_ProfitText->SetContent(rate.ToFormatString() + "/s");
}

void UI_Main::ShowShopDetail(Halvora::Game::Shop& shop, const std::vector<Halvora::Game::Shop*>& shops) {
  Framework::FrameworkLog::Info("[UI_Main]ShowShopDetail:{0} of {1}", shop.shopIndex(),
                                static_cast<int>(shops.size()));
}

void UI_Main::ShowOfflineProfit(Engine::TimeSpan time, const Halvora::Money& profit) {
  Framework::FrameworkLog::Info("[UIMain]ShowOfflineProfit:{0}", profit.ToFormatString());
  if (UI_Tips::inst && UI_Tips::inst->IsOpen()) {
    UI_Tips::inst->ResetGuaji(time, profit);
    return;
  }
  GameEntry::UI().OpenUIForm(UI_Tips::AssetPath, "DefaultGroup", UI_Tips::UITipsDto{time, profit, m_Game});
}

void UI_Main::ConfirmUnlockShop(Halvora::Game::ShopGame& game, Halvora::ShopFieldData& data,
                                std::function<void(bool)> result) {
  GameEntry::UI().OpenUIForm(UI_UnLock::AssetPath, "DefaultGroup",
                             UI_UnLock::UIUnLockDto{&game, &data, std::move(result)});
}

void UI_Main::OpenSetting() {
  GameEntry::UI().OpenUIForm(UI_Setting::AssetPath, "DefaultGroup");
}

void UI_Main::OpenChaojijingjiren() {
  if (!m_Game) return;
  GameEntry::UI().OpenUIForm(UI_Manager::AssetPath, "UIGroup",
                             UI_Manager::UIManagerDto{m_Game->Manager(), &m_Game->GetMoney()});
}

void UI_Main::OpenMap() {
  GameEntry::UI().OpenUIForm(UI_Map::AssetPath, "UIGroup");
}

void UI_Main::AnimationDouzi(int magicBean) {
  Framework::FrameworkLog::Info("[UIMain]AnimationDouzi:{0}", magicBean);
}
