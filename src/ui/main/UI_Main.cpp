/*
 * Keeps the HUD in step with one game and opens the other screens from it. OnInit wires the icon
 * pools, flight targets and counters, then Bind subscribes to the game, and from there changes of
 * money, gold bars and income arrive through those connections. OnUpdate polls only the promotion
 * countdown and the random award's timer. The counters display ShownMoney and ShownCoin rather
 * than the raw balances, so a grant still in flight stays out of them. Screens are opened only
 * after Available has found their template.
 */
#include "ui/main/UI_Main.h"

#include <algorithm>

#include "foundation/Constants.h"
#include "foundation/records/IslandData.h"
#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/time/TimeSpanExtension.h"
#include "foundation/util/SoundExtension.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/host/Random.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/form/FormManager.h"
#include "progression/analytics/AnalysisEvent.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/rewards/GiftManager.h"
#include "progression/rewards/ShopComponent.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "simulation/game/ShopGameEvents.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/shop/Shop.h"
#include "ui/core/RollingMoney.h"
#include "ui/core/flights/FlyTargets.h"
#include "ui/core/flights/IconFlight.h"
#include "ui/core/flights/Pulses.h"
#include "ui/core/flights/UIPools.h"
#include "ui/core/forms/UIExtension.h"
#include "ui/core/forms/UIManager.h"

using Framework::FrameworkLog;
using Halvora::Coin;
using Halvora::Money;
using Halvora::Game::ShopGame;
using Halvora::Game::ShopGameEventId;
namespace GameConfig = Halvora::Constant::GameConfig;
namespace AnalysisLabel = Halvora::Constant::Analysis;

namespace {

constexpr auto SettingPath = "Assets/GameMain/UI/UI_Setting/prefab/UI_Setting.prefab";
constexpr auto CuxiaoPath = "Assets/GameMain/UI/UI_Cuxiao/prefab/UI_Cuxiao.prefab";
constexpr auto ManagerPath = "Assets/GameMain/UI/UI_Manager/prefab/UI_Manager.prefab";
constexpr auto TaskPath = "Assets/GameMain/UI/UI_Task/prefab/UI_Task.prefab";
constexpr auto CardPath = "Assets/GameMain/UI/UI_Card/Resources/UI_Card.prefab";
constexpr auto MagicPath = "Assets/GameMain/UI/UI_Magic/prefab/UI_Magic.prefab";
constexpr auto MapPath = "Assets/GameMain/UI/UI_Map/UI_Map.prefab";
constexpr auto RookieGiftPath = "Assets/GameMain/UI/UI_RookieGift/prefab/UI_RookieGift.prefab";
constexpr auto TimeGiftPath = "Assets/GameMain/UI/UI_TimeGift/prefab/UI_TimeGift.prefab";
constexpr auto ShopInfoPath = "Assets/GameMain/UI/UI_ShopInfo/UI_ShopInfo.prefab";
constexpr auto UnLockPath = "Assets/GameMain/UI/UI_UnLock/prefab/UI_UnLock.prefab";

}  // namespace

void UI_Main::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("_objBtnDailyGift", _objBtnDailyGift);
  fields.Required("_objDoubleProfit", _objDoubleProfit);
  fields.Required("btnDoubleProfit", btnDoubleProfit);
  fields.Required("btnSolicitVisitorSpeedUp", btnSolicitVisitorSpeedUp);
  fields.Required("btnManager", btnManager);
  fields.Operation("OpenSetting", this, &UI_Main::OpenSetting);
  fields.Operation("OpenQuanchangchuxiao", this, &UI_Main::OpenQuanchangchuxiao);
  fields.Operation("OpenChaojijingjiren", this, &UI_Main::OpenChaojijingjiren);
  fields.Operation("OpenTask", this, &UI_Main::OpenTask);
  fields.Operation("OpenCard", this, &UI_Main::OpenCard);
  fields.Operation("OpenShop", this, &UI_Main::OpenShop);
  fields.Operation("OpenAddMoney", this, &UI_Main::OpenAddMoney);
  fields.Operation("OpenAddJintiao", this, &UI_Main::OpenAddJintiao);
  fields.Operation("OpenMagic", this, &UI_Main::OpenMagic);
  fields.Operation("OpenMap", this, &UI_Main::OpenMap);
  fields.Operation("OpenGift", this, &UI_Main::OpenGift);
  fields.Operation("OpenShopInfo", this, &UI_Main::OpenShopInfo);
  fields.Operation("PlayDailyGiftVideo", this, &UI_Main::PlayDailyGiftVideo);
  fields.Operation("OnProfitSpeedClick", this, &UI_Main::OnProfitSpeedClick);
  fields.Operation("SolicitVisitorSpeedUp", this, &UI_Main::SolicitVisitorSpeedUp);
  fields.Operation("OpenRandomAward", this, &UI_Main::OpenRandomAward);
}

void UI_Main::OnInit(const Framework::UserData& userData) {
  inst = this;
  // The base call comes first because it resolves the template handles that the rest of this
  // method dereferences.
  UI_MainComponent::OnInit(userData);
  // Without an argument of this type dto keeps its null pointers, and the HUD stays unbound until
  // OnOpen brings a game.
  if (const auto* given = Framework::As<UIMainDto>(userData)) dto = *given;
  islandData = dto.islandData;
  qiqiu = Engine::World::Current().Root().Search("welcome_feichuan", Engine::Among::All);

  JintiaoUIPools->InitPools(*JintiaoPools, *JintiaoIdle, *Jintiaoitems);
  MoneyUIPools->InitPools(*MoneyPools, *MoneyIdle, *Moneyitems);
  MagicUIPools->InitPools(*MagicPools, *MagicIdle, *Magicitems);
  BoxUIPools->InitPools(*BoxPools, *BoxIdle, *Boxitems);
  FlyTargets& targets = FlyTargets::Current();
  targets.moneyTarget = *moneyTarget;
  targets.jintiaoTarget = *jintiaoTarget;
  targets.magicTarget = *magicTarget;
  targets.boxTarget = *boxTarget;
  targets.moneyIconTween = [tween = MoneyIconTween] {
    if (tween) tween->Restart();
  };
  targets.jintiaoIconTween = [tween = JintiaoIconTween] {
    if (tween) tween->Restart();
  };
  // These callbacks sit in the shared FlyTargets, not in the HUD. This one holds a bare `this`,
  // which is why OnDestroy has to clear it; the two above hold a handle and test it before use.
  targets.randomAwardEnded = [this] { OnRandomAwardEnded(); };

  m_RollingMoney = &Text_money->Object().GetOrAdd<Orvel::Components::RollingMoney>();
  m_RollingMoney->SetShowDelegate([text = Text_money](const std::string& shown) {
    if (text) text->SetContent(shown);
  });
  m_RollingSpeed = &Text_speed->Object().GetOrAdd<Orvel::Components::RollingMoney>();
  m_RollingSpeed->SetShowDelegate([text = Text_speed](const std::string& shown) {
    if (text) text->SetContent(shown + "/s");
  });

  isOpenAward = false;
  isCD = true;
  awardCD = 0;
  moneySequence = Engine::Sequence(*this);
  // OnCoinChanged appends to this one sequence again and again, so it has to outlast the end of a
  // single roll.
  moneySequence.Keep();
  jintiaoSequence = Engine::Sequence(*this);
  jintiaoSequence.Keep();

  Framework::SettingStore& settings = GameEntry::Setting();
  Framework::SoundPlayer& sound = GameEntry::Sound();
  // A stored true means muted, not switched on.
  if (settings.GetBool("Music")) Halvora::SoundExtension::Mute(sound, "BackgroundMusic", true);
  if (settings.GetBool("Sound")) Halvora::SoundExtension::Mute(sound, "Sound", true);

  _objBtnDailyGift->SetActive(GameEntry::Shop().dailyGift.HasGiftToday());
  // Binding comes before the next line, which reads m_Game to choose the starting look of the
  // boost.
  if (dto.game) Bind(*dto.game);
  UpdateDoubleProfitState(m_Game && m_Game->ProfitDouble());
  CallEvery(0, 1, [this] { SpuerManager(); });
}

void UI_Main::OnDepthChanged(int uiGroupDepth, int depthInUIGroup) {
  UI_MainComponent::OnDepthChanged(uiGroupDepth, depthInUIGroup);
  for (UIPools* pool : {JintiaoUIPools.Get(), MoneyUIPools.Get(), MagicUIPools.Get(), BoxUIPools.Get()}) {
    if (pool) pool->KeepLift();
  }
}

void UI_Main::OnOpen(const Framework::UserData& userData) {
  uIType = UIType::UI_Main;
  // Reopening with the game already bound keeps the existing connections; only a different game
  // replaces the argument, the island and the binding.
  if (const auto* given = Framework::As<UIMainDto>(userData); given && given->game && given->game != m_Game) {
    dto = *given;
    islandData = dto.islandData;
    Bind(*dto.game);
  }
  if (!m_Game) return;
  // The counter starts at the money held, so that the first change rolls from there.
  m_RollingMoney->SetValue(ShownMoney());
  // Recorded together with the text below, so that the next roll starts from the number on screen
  // and an unchanged count starts none.
  oldJintiao = static_cast<float>(ShownCoin());
  Text_jintiao->SetContent(std::to_string(ShownCoin()));
  Text_speed->SetContent(m_Game->ProfitSpeed().ToFormatString() + "/s");
}

void UI_Main::OnDestroy() {
  // Another HUD may have taken over `inst` in its OnInit by now, so only its own entry is cleared.
  if (inst == this) inst = nullptr;
  FlyTargets& targets = FlyTargets::Current();
  targets.moneyIconTween = targets.jintiaoIconTween = targets.randomAwardEnded = nullptr;
}

// Connects the HUD to a game, replacing any earlier one. The old connections are dropped first, so
// events of the previous game no longer reach these handlers, which would otherwise mix two games
// in one display.
void UI_Main::Bind(ShopGame& game) {
  m_Connections.clear();
  m_Game = &game;
  // The island record is replaced at prestige, so the money is looked up through the game each time.
  m_Connections.push_back(game.eventListener.Connect([this](ShopGame& sender, const auto& e) {
    // The event id stands for the concrete event type, so each cast below holds only within its
    // own case.
    switch (e.EventId()) {
      case ShopGameEventId::ProfitSpeedChanged: {
        const auto& changed = static_cast<const Halvora::Game::ShopGameEventProfitSpeedChanged&>(e);
        // The event carries the speed without the boost: 500 is shown as 500, or as 1000 while
        // double profit runs.
        ShowProfitSpeed(changed.ProfitSpeed * (sender.ProfitDouble() ? 2 : 1));
        break;
      }
      case ShopGameEventId::ProfitDouble: {
        const bool on = static_cast<const Halvora::Game::DoubleProfitEventArgs&>(e).onOff;
        UpdateDoubleProfitState(on);
        // Takes the switch from the event instead of asking the game, so the result does not
        // depend on whether the game has already changed its own state.
        ShowProfitSpeed(sender.ProfitSpeed() * (on ? 2 : 1));
        break;
      }
      default:
        break;
    }
  }));
  m_Connections.push_back(
      game.GetCoin().onValueChanged.Connect([this](const auto&, const auto&) { OnCoinChanged(); }));
  // Every change of the amount, spending and prestige's emptying in place included, reaches the counter.
  m_Connections.push_back(game.GetMoney().onValueChanged.Connect(
      [this](const auto& money, const auto&) { UpdateMoney(Money(money.Value())); }));
  // A popup that was to show a grant and closed some other way lets the counters catch up at once.
  m_Connections.push_back(UI->FormClosed.Connect([this] { ShowHeldOfClosedPopups(); }));
}

// Ignores the amount passed in and rolls to ShownMoney, since the balance may include grants that
// are not to be seen yet. With 1000 owned and 200 of it still held back, the counter rolls to 800.
void UI_Main::UpdateMoney(const Money&) {
  if (MoneyIconTween) MoneyIconTween->Restart();
  m_RollingMoney->ToValue(ShownMoney());
}

void UI_Main::OnCoinChanged() {
  if (!m_Game) return;
  const float target = static_cast<float>(ShownCoin());
  // A gain that is held back entirely ends here: going from 10 to 12 bars with 2 held still shows
  // 10. When the hold is released the target differs and the roll starts.
  if (target == oldJintiao) return;
  const float from = oldJintiao;
  moneySequence.Append(Engine::TweenValue(*this, from, target, 0.8f, [text = Text_jintiao](float shown) {
    if (text) text->SetContent(std::to_string(static_cast<int>(shown)));
  }));
  moneySequence.Play();
  // Set to the target at once, not when the roll ends, so a change that comes during a roll
  // continues from where that roll will stop. Changes from 10 to 12 and then to 15 queue a roll
  // from 10 to 12 and another from 12 to 15.
  oldJintiao = target;
}

void UI_Main::ShowProfitSpeed(Money amount) {
  // The speed is set outright, unlike the money, which rolls to its new value through ToValue.
  m_RollingSpeed->SetValue(amount);
  if (auto* tween = Text_speed->Object().Get<Engine::TweenAnimation>()) tween->Restart();
}

void UI_Main::UpdateDoubleProfitState(bool active) {
  _objDoubleProfit->SetActive(active);
  for (auto* tween : _objDoubleProfit->AllBelow<Engine::TweenAnimation>()) {
    // The search also yields a tween on the object itself; only those on its children follow the
    // boost.
    if (&tween->Object() == _objDoubleProfit.Get()) continue;
    if (active) {
      tween->Restart();
    } else {
      tween->Pause();
    }
  }
  Text_speed->SetTint(active ? DoubleProfitColor : DoubleProfitColorNormal);
}

void UI_Main::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGui::OnUpdate(elapseSeconds, realElapseSeconds);
  const bool top = UIManager::MainTop();
  // Without a game the time left is zero, which takes the branch that hides the countdown and
  // stops the pulse.
  const Engine::TimeSpan left = m_Game ? m_Game->PromotionLeftTime() : Engine::TimeSpan{};
  auto* pulse = quanchangchuxiao->Get<Animation_scale>();
  if (top && left.Ticks() > 0) {
    chuxiao_qcountdown->SetActive(true);
    chuxiao_countdown_num->SetContent(Halvora::TimeSpanExtension::TimeFormat(left, false));
    if (pulse) pulse->isOn = true;
  } else {
    chuxiao_qcountdown->SetActive(false);
    if (pulse) pulse->isOn = false;
  }

  // The count advances only while the HUD is the top screen, the last crossing is over and no
  // award is open. Otherwise it pauses and keeps its value: 20 seconds counted before another
  // screen opens are still 20 when that screen closes.
  if (top && isCD && !isOpenAward) awardCD += Engine::World::Current().FrameTime();
  if (awardCD > GameConfig::random_award) {
    awardCD = 0;
    // Stops the count at zero for the whole crossing, so a second balloon cannot start while this
    // one is under way.
    isCD = false;
    RandomAward->SetActive(true);
    QiqiuGo();
    if (auto* flight = RandomAward->Get<Animation_Random>()) flight->OnRestart();
  }
}

// Openers

void UI_Main::Open(std::string_view assetPath, std::string_view group) {
  std::any argument;
  // A maker takes both objects by reference, so while either is missing the screen opens with an
  // empty argument, even if a maker is registered.
  if (auto found = openArguments.find(assetPath); found != openArguments.end() && m_Game && islandData) {
    argument = found->second(*m_Game, *islandData);
  }
  Open(assetPath, group, std::move(argument));
}

void UI_Main::Open(std::string_view assetPath, std::string_view group, std::any argument) {
  if (Available(assetPath)) UI->OpenUIForm(std::string(assetPath), std::string(group), std::move(argument));
}

bool UI_Main::Available(std::string_view assetPath) {
  if (Engine::Assets::Current().Exists(assetPath)) return true;
  FrameworkLog::Warning("[UIMain]The screen {0} is not in this build", std::string(assetPath));
  return false;
}

void UI_Main::OpenSetting() {
  Open(SettingPath, "DefaultGroup");
}
void UI_Main::OpenQuanchangchuxiao() {
  Open(CuxiaoPath, "UIGroup");
}
void UI_Main::OpenChaojijingjiren() {
  Open(ManagerPath, "UIGroup");
}
void UI_Main::OpenTask() {
  // The empty braces select the overload that takes an argument, so a maker registered for this
  // path is not consulted. OpenMap does the same.
  Open(TaskPath, "UIGroup", {});
}
void UI_Main::OpenCard() {
  Open(CardPath, "UIGroup");
}
void UI_Main::OpenShop() {
  // UIExtension does the opening here and bypasses Open, so the template check has to be made
  // separately, as in the two tab openers below.
  if (Available(UIExtension::ShopAssetName)) UIExtension::OpenShop(*UI, m_Game);
}
void UI_Main::OpenAddMoney() {
  if (Available(UIExtension::ShopAssetName)) {
    UIExtension::OpenShop(*UI, storeTabArgument ? storeTabArgument(0) : std::any{});
  }
}
void UI_Main::OpenAddJintiao() {
  if (Available(UIExtension::ShopAssetName)) {
    UIExtension::OpenShop(*UI, storeTabArgument ? storeTabArgument(1) : std::any{});
  }
}
void UI_Main::OpenMagic() {
  Open(MagicPath, "UIGroup");
}
void UI_Main::OpenMap() {
  Open(MapPath, "UIGroup", {});
}

// Picks the screen by the gift now on offer. The three timed gifts share one screen, and with no
// gift the button does nothing.
void UI_Main::OpenGift() {
  using Type = Halvora::GiftManager::Type;
  switch (Halvora::GiftManager::GetGiftType()) {
    case Type::Rookie:
      Open(RookieGiftPath, "UIGroup");
      break;
    case Type::Time1:
    case Type::Time2:
    case Type::Time3:
      Open(TimeGiftPath, "UIGroup");
      break;
    case Type::None:
      break;
  }
}

void UI_Main::OpenShopInfo() {
  if (!m_Game) return;
  const std::vector<Halvora::Game::Shop*> shops = m_Game->ShopList();
  if (shops.empty()) return;
  Open(ShopInfoPath, "UIGroup", shopDetailArgument ? shopDetailArgument(shops, -1) : std::any{});
}

// Finds the shop by its address in the list, not by its content: the third entry gives index 2,
// and a shop that is not in the list gives -1.
void UI_Main::ShowShopDetail(Halvora::Game::Shop& shop, const std::vector<Halvora::Game::Shop*>& shops) {
  const auto found = std::find(shops.begin(), shops.end(), &shop);
  const int index = found == shops.end() ? -1 : static_cast<int>(found - shops.begin());
  Open(ShopInfoPath, "UIGroup", shopDetailArgument ? shopDetailArgument(shops, index) : std::any{});
}

void UI_Main::ShowOfflineProfit(Engine::TimeSpan time, const Money& profit) {
  FrameworkLog::Info("[UIMain]ShowOfflineProfit:{0}", profit.ToFormatString());
  if (!m_Game) return;
  // The popup path returns early, so neither the credit nor the notice to the game below happens
  // here; doing both would pay the earnings twice if the popup credits them too.
  if (offlineProfitPopup) {
    offlineProfitPopup(time, profit, *m_Game);
    return;
  }
  // Without the popup the earnings are granted as they come.
  m_Game->AddMoney(profit);
  m_Game->OfflineProfitTaken();
}

void UI_Main::ConfirmUnlockShop(ShopGame& game, Halvora::ShopFieldData& data,
                                std::function<void(bool)> result) {
  // The answer callback is moved into the argument, so `result` must not be used after this call.
  Open(UnLockPath, "DefaultGroup",
       unlockArgument ? unlockArgument(game, data, std::move(result)) : std::any{});
}

void UI_Main::PlayDailyGiftVideo() {
  // Hidden before the video starts, so that a second press cannot start another one.
  _objBtnDailyGift->SetActive(false);
  if (!m_Game) return;
  // Worked out before the video and captured by value, so a change of income while it plays does
  // not alter the reward.
  const Money money = m_Game->ProfitSpeed() * GameConfig::DailyVideoRewardMoneyTime;
  GameEntry::AnalysisManager().Event(Halvora::AnalysisEventAd(std::string(AnalysisLabel::AdLabelDailyGift)));
  GameEntry::Advertisement().PlayRewardVideo([this, money](bool rewarded) {
    if (!rewarded) return;
    FrameworkLog::Error("PlayDailyGiftVideo finished");
    // The day is marked before the grant, ahead of the branch, so it holds for the reward popup
    // and for the HUD's own grant alike.
    GameEntry::Shop().dailyGift.SetTodayRewarded();
    if (dailyReward) {
      dailyReward(money);
    } else {
      // The null source means there is no place on screen for icons or a rising amount to start
      // from.
      AddCoin(GameConfig::DailyGiftGoldBars, nullptr);
      DelayMoney(money, 0, nullptr);
    }
  });
}

void UI_Main::OnProfitSpeedClick() {
#ifdef HALVORA_EDITOR_TOOLS
  // Only every third press gets past this: a count of 1 or 2 returns, 3 goes on, 4 and 5 return, 6
  // goes on. Presses without a game are not counted, because the test stops before the increment.
  if (!m_Game || ++profitClickCount % 3 != 0) return;
  const Money& money = m_Game->GetMoney();
  // Adds at least 1e18: a balance of 5 asks for 1e18 more, while one of 3e18 asks for its own
  // amount again.
  m_Game->AddMoney(money.Value() >= 1e18 ? money : Money(1e18));
#endif
}

void UI_Main::OpenDaoyu() {
  FrameworkLog::Error("TODO:OpenDaoyu");
}

// True shows the icons and false hides them, whatever the name suggests. The random award comes
// back only if no award is open.
void UI_Main::HideMainIcon(bool flag) {
  Left->SetActive(flag);
  RandomAward->SetActive(flag && !isOpenAward);
}
