// The HUD's grants, which fly icons into the counters and credit on a timer, its boosts and the random award.
#include <algorithm>

#include "foundation/Constants.h"
#include "foundation/records/IslandData.h"
#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/Random.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/RawImage.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/form/FormManager.h"
#include "progression/analytics/AnalysisEvent.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "simulation/ship/MortgageManager.h"
#include "ui/core/RollingMoney.h"
#include "ui/core/flights/IconFlight.h"
#include "ui/core/flights/Pulses.h"
#include "ui/core/flights/UIPools.h"
#include "ui/core/previews/Previews.h"
#include "ui/main/UI_Main.h"

using Halvora::Coin;
using Halvora::Money;
namespace GameConfig = Halvora::Constant::GameConfig;
namespace AnalysisLabel = Halvora::Constant::Analysis;

namespace {

// A money burst has this fixed size however large the amount is; the amount shows only in the
// rising text and the counter.
constexpr int MoneyIcons = 15;
constexpr int BeanIcons = 20;
constexpr int FewestGoldBarIcons = 10, MostGoldBarIcons = 14;
// Added before each icon's delay is set, so the first icon already waits the first step plus this.
constexpr float StepGrowth = 0.003f;
/// A credit waits this long beyond the burst's credit delay.
constexpr float CreditLag = 0.5f;
constexpr float BeanOverlayWait = 1.5f, BeanOverlayLinger = 0.2f;
constexpr Engine::Color BeanShade{0, 0, 0, 120 / 255.0f};
constexpr float QiqiuAwayX = 100, QiqiuHomeX = 43.83f, QiqiuFlight = 3;
constexpr auto AwardPath = "Assets/GameMain/UI/UI_Award/prefab/UI_Award.prefab";

float CreditDelay(float lastStep) {
  return 1 / lastStep * Engine::World::Current().FrameTime();
}

}  // namespace

// Takes the icons from the pool and staggers their starts, then returns the delay that the caller
// hands on to the amount and the counter. An icon without an IconFlight still uses up its step, so
// the spacing of the rest does not change.
float UI_Main::LaunchIcons(UIPools& pool, const Engine::SceneObject& from, int count, float firstStep) {
  float step = firstStep;
  for (Engine::SceneObject* icon : pool.CreateItem(from, count)) {
    step += StepGrowth;
    if (auto* flight = icon->Get<IconFlight>()) {
      // Set before Init, so that the flight starts with this icon's own delay.
      flight->delaytime = step;
      flight->Init();
    }
  }
  // Worked out from the count asked for, not from the icons the pool gave back, so the timing
  // holds even if the pool returns fewer. A count below 1 is taken as 1.
  return CreditDelay(firstStep + StepGrowth * static_cast<float>(std::max(count, 1)));
}

// One delay serves both the rising amount and the release of the counter, which keeps the two in
// step with the burst.
void UI_Main::AddMoney(const Money& m, Engine::SceneObject& from) {
  const float delay = LaunchIcons(*MoneyUIPools, from, MoneyIcons);
  DelayMoney(m, delay, &from);
}

// A null source is allowed: no icons fly, but the gold bars are credited all the same.
void UI_Main::AddCoin(int num, Engine::SceneObject* from) {
  DelayAddjintiao(Coin(num), ShowCoin(from));
}

void UI_Main::AddCoin(const Coin& c, Engine::SceneObject& from) {
  AddCoin(c.Value(), &from);
}

// Without a source nothing flies, yet the delay is computed as if a burst with a first step of
// 0.025 had been launched. For 10 icons the last step is 0.055, or about 18 frames; for 14 it is
// 0.067, or about 15 frames.
float UI_Main::ShowCoin(Engine::SceneObject* from) {
  const int icons = Engine::Random::RangeInclusive(FewestGoldBarIcons, MostGoldBarIcons);
  return from ? LaunchIcons(*JintiaoUIPools, *from, icons)
              : CreditDelay(0.025f + StepGrowth * static_cast<float>(icons));
}

// Only shows the money and credits nothing. The returned delay lets the caller time its own credit
// or release to the same burst.
float UI_Main::ShowMoney(const Money& m, Engine::SceneObject& from) {
  const float delay = LaunchIcons(*MoneyUIPools, from, MoneyIcons);
  MoneyShow(m, from, delay);
  return delay;
}

// With a null source the rising amount is skipped and the credit still goes through.
void UI_Main::DelayMoney(const Money& money, float delay, Engine::SceneObject* tf) {
  if (tf) MoneyShow(money, *tf, delay);
  DelayAddMoney(money, delay);
}

void UI_Main::DelayAddMoney(const Money& money, float delay) {
  Grant({.money = money}, delay);
}

void UI_Main::MoneyShow(const Money& money, Engine::SceneObject& tf, float delay) {
  Money_show->SetActive(true);
  if (auto* show = Money_show->Get<Animation_show>()) show->OnPlay(delay, tf);
  Text_money_show->SetContent(money.ToFormatString());
}

void UI_Main::Delayjintiao(const Coin& coin, float delay) {
  DelayAddjintiao(coin, delay);
}

void UI_Main::DelayAddjintiao(const Coin& coin, float delay) {
  Grant({.coin = coin.Value()}, delay);
}

// Credits the record at once; the delay only postpones the moment the counters show it. A nonzero
// coin picks the gold-bar branch, in which money is not credited, so a grant should carry one
// currency. A grant whose record is absent, the player's for gold bars or the game for money, is
// dropped before it is held.
void UI_Main::Grant(Unshown grant, float delay) {
  if (grant.coin != 0 ? !GameEntry::playerData : !m_Game) return;
  // Held before the credit, so that the counters do not show it before its icons land.
  const int id = Hold(grant.money, grant.coin, {});
  if (grant.coin != 0) {
    GameEntry::playerData->coin.Add(grant.coin);
  } else {
    m_Game->AddMoney(grant.money);
  }
  GameEntry::RecordsChanged();
  ShowHeld(id, delay);
}

// Registers an amount that the counters leave out until it is released, and returns the id to
// release it by. A non-empty popup ties the hold to that form, so ShowHeldOfClosedPopups can
// release it; an empty one leaves it to ShowHeld. The island level is stamped now because the
// player may be on another island when the hold is read.
int UI_Main::Hold(const Money& money, int coin, std::string popup) {
  m_Unshown.push_back({.id = ++m_LastGrantId,
                       .money = money,
                       .coin = coin,
                       .islandLevel = m_Game ? m_Game->islandData().level : 0,
                       .popup = std::move(popup)});
  return m_LastGrantId;
}

// An id that has already been released is ignored. Otherwise the release happens the delay plus
// 0.5 s later, so a delay of 0.24 s frees the amount after 0.74 s.
void UI_Main::ShowHeld(int id, float delay) {
  const auto held = std::ranges::find(m_Unshown, id, &Unshown::id);
  if (held == m_Unshown.end()) return;
  // Hands the hold over to the timer. With its popup name left in place, ShowHeldOfClosedPopups
  // could release it before the icons arrive.
  held->popup.clear();
  CallAfter(delay + CreditLag, [this, id] {
    // Looks the hold up again by id, since the vector may have grown or shrunk during the wait and
    // the iterator found above would no longer be valid.
    std::erase_if(m_Unshown, [id](const Unshown& shown) { return shown.id == id; });
    ShowCounters();
  });
}

void UI_Main::ShowHeldOfClosedPopups() {
  const auto closed = [this](const Unshown& held) {
    // A form still loading counts as open; otherwise a hold made while its popup is on the way
    // would be released before the popup appears.
    return !held.popup.empty() && !UI->HasUIForm(held.popup) && !UI->IsLoadingUIForm(held.popup);
  };
  if (std::erase_if(m_Unshown, closed) > 0) ShowCounters();
}

void UI_Main::ShowCounters() {
  if (!m_Game) return;
  m_RollingMoney->ToValue(ShownMoney());
  OnCoinChanged();
}

// The balance less what is held. With 500 in the game and 100 held the counter shows 400.
Money UI_Main::ShownMoney() const {
  if (!m_Game) return Money();
  Money shown = m_Game->GetMoney();
  for (const Unshown& held : m_Unshown) {
    // Money belongs to one island's game, so a hold stamped with another island level does not
    // reduce this balance.
    if (held.islandLevel == m_Game->islandData().level) shown = shown - held.money;
  }
  // Spending can take the balance below the held sum: 50 left with 100 held gives zero here, not
  // -50.
  return shown < Money() ? Money() : shown;
}

int UI_Main::ShownCoin() const {
  if (!m_Game) return 0;
  int shown = m_Game->GetCoin().Value();
  // No island check here, unlike money: Grant adds gold bars to the player's record, which is not
  // tied to an island.
  for (const Unshown& held : m_Unshown) shown -= held.coin;
  return std::max(shown, 0);
}

// The second half of AnimationDouzi. The overlay stands for 1.5 s, then the icons leave its
// "douzi" child, and it is hidden 0.2 s after the burst's delay. MagicShadow is tested again after
// each wait because the object may have gone in the meantime.
Engine::Routine UI_Main::BeanOverlay(int count) {
  co_await Engine::Seconds(BeanOverlayWait);
  Engine::SceneObject* start = MagicShadow ? MagicShadow->Find("douzi") : nullptr;
  if (!start) co_return;
  const float delay = LaunchIcons(*MagicUIPools, *start, count);
  co_await Engine::Seconds(delay + BeanOverlayLinger);
  if (MagicShadow) MagicShadow->SetActive(false);
}

Engine::Routine UI_Main::InitBubble() {
  co_return;
}

Engine::Routine UI_Main::InitShining() {
  Engine::SceneObject& camera =
      Engine::Templates::Current().Instantiate("Assets/GameMain/UI/Preview/ShiningCamera.prefab", Object());
  auto* image = ani ? ani->Get<Engine::RawImage>() : nullptr;
  // The shining effect is joined to the image only when both the camera's component and the raw
  // image exist.
  if (auto* shining = camera.Get<UIShining>(); shining && image) shining->Init(*image);
  co_await Engine::FixedStep();
}

Engine::Routine UI_Main::ManagerCanUpgrade() {
  for (;;) {
    // Shows the flag while the ship collects less than the shops produce; equal speeds hide it.
    // The game is tested inside the loop, so a missing one skips a tick and does not end the
    // routine.
    if (m_Game && slow) slow->SetActive(m_Game->MortgageCollectSpeed() < m_Game->ProductSpeed());
    co_await Engine::Seconds(1);
  }
}

namespace {

// The routine keeps the bare pointer across its waits, so the text must outlive it. The callers
// pass string literals, which do.
Engine::Routine EverySecond(const char* line) {
  for (;;) {
    Framework::FrameworkLog::Info(line);
    co_await Engine::Seconds(1);
  }
}

}  // namespace

Engine::Routine UI_Main::CardCanUpgrade() {
  return EverySecond("[UI_Main]CardCanUpgrade");
}
Engine::Routine UI_Main::TaskCanComplete() {
  return EverySecond("[UI_Main]TaskCanComplete");
}
Engine::Routine UI_Main::MagicCanUpgrade() {
  return EverySecond("[UI_Main]MagicCanUpgrade");
}
Engine::Routine UI_Main::FreeShop() {
  return EverySecond("[UI_Main]FreeShop");
}

// The text shows the real number of beans, while the burst has a fixed 20 icons.
void UI_Main::AnimationDouzi(int magicBean) {
  MagicShadow->SetActive(true);
  if (auto* image = MagicShadow->Get<Engine::Image>()) image->SetTint(BeanShade);
  Text_douzi->SetContent("X" + std::to_string(magicBean));
  OpenDaoyu();
  StartRoutine(BeanOverlay(BeanIcons));
}

// Boosts

void UI_Main::SolicitVisitorSpeedUp() {
  if (SolicitVisitSpeedUpFreeTimes > 0) {
    // A free use is taken off before the turbo starts, and it skips both the analytics event and
    // the video.
    --SolicitVisitSpeedUpFreeTimes;
    StartAutoSolicitVisitor();
    return;
  }
  GameEntry::AnalysisManager().Event(
      Halvora::AnalysisEventAd(std::string(AnalysisLabel::AdLabelSolicitVisitor)));
  GameEntry::Advertisement().PlayRewardVideo([this](bool rewarded) {
    if (rewarded) StartAutoSolicitVisitor();
  });
}

void UI_Main::StartAutoSolicitVisitor() {
  if (m_Game)
    m_Game->visitorSolicitController().AddSolicitVisitorSpeedUpTime(GameConfig::SolicitVisitorTurboDuration);
}

void UI_Main::SpuerManager() {
  Halvora::Game::MortgageManager* ship = m_Game ? m_Game->Manager() : nullptr;
  // Without a ship the badge keeps its last look.
  if (!ship) return;
  const bool turbo = ship->turbo();
  if (auto* pulse = chaojijingjiren->Get<Animation_scale>()) pulse->isOn = turbo;
  JinglirenRawImage->SetActive(turbo);
}

// The random award

void UI_Main::OpenRandomAward(Engine::SceneObject& tf) {
  QiqiuBack();
  RandomAward->SetActive(false);
  isOpenAward = true;
  const int roll = Engine::Random::RangeInclusive(0, 100);
  // Ten times the sum of the shops' prices, or zero without a game. It is computed before the
  // outcome is known and is also passed to the award form.
  const Money amount = m_Game ? m_Game->GetShopSumPrice() * 10 : Money();
  Framework::FrameworkLog::Info("[UIMain]RandomAward roll:{0} amount:{1}", roll, amount.ToFormatString());
  if (const AwardOutcome outcome = RandomAwardOutcome(roll); outcome != AwardOutcome::DirectMoney) {
    const AwardType type = outcome == AwardOutcome::GoldBarAward ? AwardType::jintiao : AwardType::money;
    Open(AwardPath, "DefaultGroup", awardArgument ? awardArgument(type, amount) : std::any{});
    return;
  }
  const float delay = LaunchIcons(*MoneyUIPools, tf, MoneyIcons);
  DelayMoney(amount, delay, &tf);
}

// For rolls from 0 to 100, the range 0 to 60 pays directly (61 values), 61 to 70 gives gold bars
// (10 values) and 71 to 100 offers money through the form (30 values).
UI_Main::AwardOutcome UI_Main::RandomAwardOutcome(int roll) {
  if (roll <= 60) return AwardOutcome::DirectMoney;
  return roll <= 70 ? AwardOutcome::GoldBarAward : AwardOutcome::MoneyAward;
}

void UI_Main::OnRandomAwardEnded() {
  isCD = true;
  isOpenAward = false;
  QiqiuBack();
  RandomAward->SetActive(false);
}

void UI_Main::QiqiuGo() {
  if (!qiqiu) return;
  // Both directions move the same object, so the running tween has to stop first or the two would
  // pull against each other.
  m_QiqiuTween.Kill();
  const Engine::Vec3 at = qiqiu->Position();
  m_QiqiuTween =
      Engine::MoveWorldTo(*qiqiu, {QiqiuAwayX, at.y, at.z}, QiqiuFlight).SetEase(Engine::Ease::Linear);
}

// Starts from wherever the object is now and keeps its y and z. The flight takes 3 s whatever the
// distance, so a turn halfway is slower.
void UI_Main::QiqiuBack() {
  if (!qiqiu) return;
  m_QiqiuTween.Kill();
  const Engine::Vec3 at = qiqiu->Position();
  m_QiqiuTween =
      Engine::MoveWorldTo(*qiqiu, {QiqiuHomeX, at.y, at.z}, QiqiuFlight).SetEase(Engine::Ease::Linear);
}
