#include "ui/main/UI_Main.h"

#include "foundation/Constants.h"
#include "foundation/amounts/Coin.h"
#include "foundation/records/IslandData.h"
#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/host/Random.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/form/FormManager.h"
#include "progression/analytics/AnalysisEvent.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/rewards/GiftManager.h"
#include "progression/rewards/ShopComponent.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "simulation/shop/Shop.h"
#include "ui/core/RollingMoney.h"
#include "ui/core/flights/FlyTargets.h"
#include "ui/core/flights/Pulses.h"
#include "ui/core/forms/UIExtension.h"
#include "ui/core/forms/UIManager.h"
#include "ui/rewards/award/UI_Award.h"
#include "ui/rewards/common/RewardIcons.h"
#include "ui/rewards/gifts/UI_RookieGift.h"
#include "ui/rewards/gifts/UI_TimeGift.h"
#include "ui/rewards/promotion/UI_Cuxiao.h"
#include "ui/rewards/reward/UI_Reward.h"
#include "ui/rewards/store/UI_Shop.h"
#include "ui/rewards/tasks/UI_Task.h"

using Halvora::Game::ShopGameEventId;

void UI_Main::Declare(Engine::Fields& fields) {
  fields.Required("money", m_MoneyText);
  fields.Required("coin", m_CoinText);
  fields.Required("profit", m_ProfitText);
  fields.Field("moneyPools", MoneyUIPools);
  fields.Field("jintiaoPools", JintiaoUIPools);
  fields.Field("boxPools", BoxUIPools);
  fields.Field("moneyTarget", m_MoneyTarget);
  fields.Field("jintiaoTarget", m_JintiaoTarget);
  fields.Field("boxTarget", m_BoxTarget);
  fields.Field("randomAward", RandomAward);
  fields.Field("btnDailyGift", _objBtnDailyGift);
  fields.Operation("PlayDailyGiftVideo", this, &UI_Main::PlayDailyGiftVideo);
  fields.Operation("OpenRandomAward", this, &UI_Main::OpenRandomAward);
  fields.Operation("OpenShop", this, &UI_Main::OpenShop);
  fields.Operation("OpenAddMoney", this, &UI_Main::OpenAddMoney);
  fields.Operation("OpenAddJintiao", this, &UI_Main::OpenAddJintiao);
  fields.Operation("OpenTask", this, &UI_Main::OpenTask);
  fields.Operation("OpenGift", this, &UI_Main::OpenGift);
  fields.Operation("OpenQuanchangchuxiao", this, &UI_Main::OpenQuanchangchuxiao);
}

void UI_Main::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  inst = this;
  m_RollingMoney = &Object().GetOrAdd<Orvel::Components::RollingMoney>();
  m_RollingMoney->SetShowDelegate([text = m_MoneyText](const std::string& shown) {
    if (text) text->SetContent(shown);
  });
  FlyTargets& targets = FlyTargets::Current();
  targets.moneyTarget = m_MoneyTarget;
  targets.jintiaoTarget = m_JintiaoTarget;
  targets.boxTarget = m_BoxTarget;
  targets.randomAwardEnded = [this] {
    isCD = true;
    isOpenAward = false;
    if (RandomAward) RandomAward->SetActive(false);
  };
  if (RandomAward) RandomAward->SetActive(false);
  if (_objBtnDailyGift) _objBtnDailyGift->SetActive(GameEntry::Shop().dailyGift.HasGiftToday());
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

// Until the offline popup offers to multiply them, the earnings are granted once, as they come.
void UI_Main::ShowOfflineProfit(Engine::TimeSpan time, const Halvora::Money& profit) {
  Framework::FrameworkLog::Info("[UI_Main]ShowOfflineProfit:{0} {1}", time.TotalSeconds(),
                                profit.ToFormatString());
  if (!m_Game) return;
  m_Game->AddMoney(profit);
  m_Game->OfflineProfitTaken();
}

void UI_Main::ConfirmUnlockShop(Halvora::Game::ShopGame&, Halvora::ShopFieldData&,
                                std::function<void(bool)>) {
  Framework::FrameworkLog::Info("[UI_Main]ConfirmUnlockShop");
}

namespace {
constexpr float CreditAfter = 0.5f;
}

void UI_Main::DelayMoney(const Halvora::Money& money, float delay, Engine::SceneObject*) {
  CallAfter(delay + CreditAfter, [this, money] {
    if (m_Game) m_Game->AddMoney(money);
  });
}

void UI_Main::Delayjintiao(const Halvora::Coin& coin, float delay) {
  CallAfter(delay + CreditAfter, [coin] {
    if (GameEntry::playerData) GameEntry::playerData->coin.Add(coin);
  });
}

void UI_Main::AddMoney(const Halvora::Money& money, Engine::SceneObject& from) {
  DelayMoney(money, RewardIcons::Launch(MoneyUIPools.Get(), from, 15), &from);
}

void UI_Main::AddCoin(int num, Engine::SceneObject& from) {
  Delayjintiao(Halvora::Coin(num),
               RewardIcons::Launch(JintiaoUIPools.Get(), from, RewardIcons::GoldBarCount()));
}

void UI_Main::OpenShop() {
  if (m_Game) UIExtension::OpenShop(GameEntry::UI(), m_Game);
}

void UI_Main::OpenAddMoney() {
  UIExtension::OpenShop(GameEntry::UI(), UI_Shop::Data{UI_Shop::TabId::Money});
}

void UI_Main::OpenAddJintiao() {
  UIExtension::OpenShop(GameEntry::UI(), UI_Shop::Data{UI_Shop::TabId::Coin});
}

void UI_Main::OpenTask() {
  GameEntry::UI().OpenUIForm(UI_Task::AssetPath, "UIGroup");
}

void UI_Main::OpenGift() {
  if (!m_Game) return;
  using Halvora::GiftManager;
  const GiftManager::Type type = GiftManager::GetGiftType();
  if (type == GiftManager::Type::Rookie) {
    GameEntry::UI().OpenUIForm(UI_RookieGift::AssetPath, "UIGroup",
                               UI_RookieGift::UIRookieGiftDto{m_Game->ProfitSpeed()});
  } else if (type != GiftManager::Type::None) {
    GameEntry::UI().OpenUIForm(
        UI_TimeGift::AssetPath, "UIGroup",
        UI_TimeGift::UITimeGiftDto{static_cast<UI_TimeGift::Type>(type), m_Game->ProfitSpeed()});
  }
}

void UI_Main::OpenQuanchangchuxiao() {
  if (m_Game) GameEntry::UI().OpenUIForm(UI_Cuxiao::AssetPath, "UIGroup", UI_Cuxiao::UICuxiaoDto{m_Game});
}

void UI_Main::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGui::OnUpdate(elapseSeconds, realElapseSeconds);
  if (UIManager::MainTop() && isCD && !isOpenAward) awardCD += Engine::World::Current().FrameTime();
  if (awardCD > Halvora::Constant::GameConfig::random_award && RandomAward) {
    awardCD = 0;
    isCD = false;
    RandomAward->SetActive(true);
    if (auto* flight = RandomAward->Get<Animation_Random>()) flight->OnRestart();
  }
}

void UI_Main::OpenRandomAward(Engine::SceneObject& tf) {
  if (RandomAward) RandomAward->SetActive(false);
  isOpenAward = true;
  const int roll = Engine::Random::RangeInclusive(0, 100);
  const Halvora::Money amount = m_Game ? m_Game->GetShopSumPrice() * 10 : Halvora::Money();
  if (roll > 60) {
    GameEntry::UI().OpenUIForm(
        UI_Award::AssetPath, "DefaultGroup",
        UI_Award::UIAwardDto{roll <= 70 ? UI_Award_Type::jintiao : UI_Award_Type::money, amount});
  } else {
    DelayMoney(amount, RewardIcons::Launch(MoneyUIPools.Get(), tf, 15), &tf);
  }
}

void UI_Main::PlayDailyGiftVideo() {
  if (_objBtnDailyGift) _objBtnDailyGift->SetActive(false);
  UI_Reward::RewardContent content;
  content.rewardType = UI_Reward::RewardType::Daily;
  content.num = 2;
  if (m_Game)
    content.money = m_Game->ProfitSpeed() * Halvora::Constant::GameConfig::DailyVideoRewardMoneyTime;
  GameEntry::AnalysisManager().Event(Halvora::AnalysisEventAd("daily_gift"));
  GameEntry::Advertisement().PlayRewardVideo([content](bool paid) {
    if (!paid) return;
    GameEntry::UI().OpenUIForm(UI_Reward::AssetPath, "UIGroup", content);
    GameEntry::Shop().dailyGift.SetTodayRewarded();
  });
}
