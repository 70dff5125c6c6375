/*
 * Shows the ship's figures now and `level` levels ahead, and sells that upgrade. `InitManager`
 * fills the texts and stores the price in `m_MoneyNum`; `OnUpdate` compares that price with the
 * live money each frame to switch the buttons, so the price must be computed before the first
 * update. `DoUpgrade` buys and then fills everything again, while `JingliVideo` starts the turbo
 * after a rewarded video. Without a ship these steps do nothing.
 */
#include "ui/main/manager/UI_Manager.h"

#include <fmt/format.h>

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/time/TimeSpanExtension.h"
#include "foundation/util/SoundExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/ship/MortgageManager.h"
#include "ui/core/richtext/EmojiText.h"

using Halvora::Game::MortgageManagerData;

namespace {

// Keeps two decimals: 1.5 becomes "1.50S".
std::string Seconds(float seconds) {
  return fmt::format("{:.2f}S", seconds);
}

}  // namespace

void UI_ManagerComponent::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("Text_Level", Text_Level);
  fields.Required("Text_volumeNow", Text_volumeNow);
  fields.Required("Text_volumeNext", Text_volumeNext);
  fields.Required("Text_moneyNow", Text_moneyNow);
  fields.Required("Text_moneyNext", Text_moneyNext);
  fields.Required("Text_moveNow", Text_moveNow);
  fields.Required("Text_moveNext", Text_moveNext);
  fields.Required("btn_upLevel", btn_upLevel);
  fields.Required("btn_unUpLevel", btn_unUpLevel);
  fields.Required("Text_num", Text_num);
  fields.Required("Progress", Progress);
  fields.Required("ProgressTween", ProgressTween);
}

void UI_Manager::Declare(Engine::Fields& fields) {
  UI_ManagerComponent::Declare(fields);
  fields.Required("btnUpgrade", _btnUpgrade);
  fields.Required("btnTurbo", _btnTurbo);
  fields.Required("countdown", countdown);
  fields.Required("turboText", _objTurboText);
  fields.Operation("DoUpgrade", this, &UI_Manager::DoUpgrade);
  fields.Operation("JingliVideo", this, &UI_Manager::JingliVideo);
  fields.Operation("Close", this, &UI_Manager::Close);
  fields.Operation("UpLevel", this, &UI_Manager::UpLevel);
}

void UI_Manager::OnInit(const Framework::UserData& userData) {
  UI_ManagerComponent::OnInit(userData);
  inst = this;
}

void UI_Manager::OnDestroy() {
  // Clears the pointer only if it is still this popup's, so that a newer instance stays reachable.
  if (inst == this) inst = nullptr;
}

void UI_Manager::OnOpen(const Framework::UserData& userData) {
  // With other user data the ship and money of the previous opening stay in use.
  if (const auto* dto = Framework::As<UIManagerDto>(userData)) dataDto = *dto;
  InitManager();
  // Sets the buttons and the countdown at once, without waiting for the next frame. It comes after
  // `InitManager` because it needs the new price.
  OnUpdate(0, 0);
}

void UI_Manager::InitManager() {
  auto* ship = dataDto.manager;
  if (!ship) return;
  const MortgageManagerData& record = ship->Data();
  Text_Level->SetContent(fmt::format("Lv.{}", ship->Level()));
  Text_volumeNow->SetContent(ship->Capacity().ToFormatString());
  Text_moneyNow->SetContent(Seconds(record.CollectTime()));
  Text_moveNow->SetContent(Seconds(record.MoveTime()));
  // The bar shows the fraction of the current step that is done: step 3 of 10 gives 0.3. The casts
  // keep the division from being done in whole numbers, which would give 0.
  Progress->SetValue(static_cast<float>(record.PowerStep()) /
                     static_cast<float>(record.PowerStepLevelCount()));
  // At ship level 12 with `level` 1, the next figures and the price are those for level 13.
  const int target = ship->Level() + level;
  const MortgageManagerData next = ship->GetLevelAttribute(target);
  m_MoneyNum = ship->GetUpgradeCost(target);
  Text_volumeNext->SetContent(next.Capacity().ToFormatString());
  Text_moneyNext->SetContent(Seconds(next.CollectTime()));
  Text_moveNext->SetContent(Seconds(next.MoveTime()));
  Text_num->SetContent(
      GameEntry::Localization().GetString("manager.upgrade.cost", m_MoneyNum.ToFormatString()));
}

void UI_Manager::OnUpdate(float, float) {
  auto* ship = dataDto.manager;
  if (!ship) return;
  // Without a money pointer nothing counts as affordable. Money equal to the price is enough.
  const bool affordable = dataDto.money && *dataDto.money >= m_MoneyNum;
  _btnUpgrade->SetInteractable(affordable);
  // Exactly one of the two button looks is active at a time.
  btn_upLevel->SetActive(affordable);
  btn_unUpLevel->SetActive(!affordable);
  const bool turbo = ship->turbo();
  // A running turbo cannot be started again from here; the countdown takes the place of the
  // button's text until it ends.
  _btnTurbo->SetInteractable(!turbo);
  _objTurboText->SetActive(!turbo);
  countdown->Object().SetActive(turbo);
  if (turbo)
    countdown->SetContent(Halvora::TimeSpanExtension::TimeFormat(ship->Data().TurboLeftTime(), false));
}

void UI_Manager::DoUpgrade() {
  auto* ship = dataDto.manager;
  if (!ship) return;
  const MortgageManagerData& record = ship->Data();
  // The bar's animation plays when the levels to buy reach the end of the step. With 10 levels in
  // a step and 9 done, 1 >= 1 plays it; with 8 done, 1 >= 2 does not.
  if (level >= record.PowerStepLevelCount() - record.PowerStep()) ProgressTween->Restart();
  // A refused upgrade leaves the texts and the price as they were and plays no sound.
  if (!ship->Upgrade(ship->Level() + level)) return;
  InitManager();
  Halvora::SoundExtension::PlaySound(GameEntry::Sound(), Halvora::SoundExtension::Type::upgrade);
}

void UI_Manager::JingliVideo() {
  // The event is sent when the video is asked for, whether or not it ends in a reward.
  GameEntry::AnalysisManager().Event(
      Halvora::AnalysisEventAd(std::string(Halvora::Constant::Analysis::AdLabelManagerSpeedUp)));
  // The popup may be gone when the video ends, so the callback holds a handle and tests it. The
  // ship is looked up only then, and `OnUpdate` picks up the turbo by itself.
  GameEntry::Advertisement().PlayRewardVideo([self = Engine::Handle<UI_Manager>(this)](bool rewarded) {
    if (self && rewarded && self->dataDto.manager) self->dataDto.manager->SetTurbo();
  });
}

// Refreshes only the next level's figures and the price; the current figures and the bar stay. The
// argument is not used: the target comes from `level`.
void UI_Manager::UpLevel(int) {
  auto* ship = dataDto.manager;
  if (!ship) return;
  const int target = ship->Level() + level;
  const MortgageManagerData next = ship->GetLevelAttribute(target);
  m_MoneyNum = ship->GetUpgradeCost(target);
  Text_volumeNext->SetContent(next.Capacity().ToFormatString());
  Text_moneyNext->SetContent(fmt::format("{}S", next.CollectTime()));
  Text_moveNext->SetContent(fmt::format("{}S", next.MoveTime()));
  const auto& texts = GameEntry::Localization();
  Text_num->SetContent(fmt::format("{} <t=1,icon_qian> {} {}", texts.GetString("common.cost"),
                                   m_MoneyNum.ToFormatString(), texts.GetString("common.levelup")));
}
