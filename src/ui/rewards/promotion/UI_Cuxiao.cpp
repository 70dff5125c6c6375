/*
 * Shows a game's remaining promotion time as a text and two bars, the second one video's worth
 * ahead of the first. While nothing is playing, OnUpdate sets both bars from the game. A paid
 * video adds time and hands the bars to the Animate routine; IsPlaying marks that handover, so the
 * two never write them at once. The routine's last step gives them back and allows closing again.
 */
#include "ui/rewards/promotion/UI_Cuxiao.h"

#include <algorithm>

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/time/TimeSpanExtension.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "ui/main/FormChildren.h"

using namespace Halvora::Constant;

namespace {
/// Share of the bar that it rises per physics step, times the frame time.
constexpr float RiseRate = 0.1f;
}  // namespace

void UI_Cuxiao::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Operation("CuxiaoVideo", this, &UI_Cuxiao::CuxiaoVideo);
}

void UI_CuxiaoComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  const FormChildren find(Object());
  find.Get("SafeArea/cuxiao/Time", CuxiaoTime);
  find.Get("SafeArea/cuxiao/Progressbar/TimeProgress", TimeProgress);
  find.Get("SafeArea/cuxiao/Progressbar/TimeProgress2", TimeProgress2);
}

void UI_Cuxiao::OnInit(const Framework::UserData& userData) {
  UI_CuxiaoComponent::OnInit(userData);
  inst = this;
  // Kept as doubles so that dividing by _maxTime yields a fraction; whole ticks would truncate to
  // 0 below the maximum.
  _maxTime = static_cast<double>(GameConfig::PromotionTimeMax.Ticks());
  _offTime = static_cast<double>(GameConfig::PromotionTimeAddStep.Ticks());
}

void UI_Cuxiao::OnDestroy() {
  // Another popup may have registered itself since, and its entry must stay.
  if (inst == this) inst = nullptr;
}

void UI_Cuxiao::OnOpen(const Framework::UserData& userData) {
  UGui::OnOpen(userData);
  if (const auto* dto = Framework::As<UICuxiaoDto>(userData)) dataDto = *dto;
  CanClose = true;
  IsPlaying = false;
  m_Asking = false;
  ShowTime();
}

double UI_Cuxiao::LeftTicks() const {
  return dataDto._game ? static_cast<double>(dataDto._game->PromotionLeftTime().Ticks()) : 0;
}

void UI_Cuxiao::ShowTime() {
  if (dataDto._game) {
    CuxiaoTime->SetContent(Halvora::TimeSpanExtension::TimeFormat(dataDto._game->PromotionLeftTime(), true));
  }
}

void UI_Cuxiao::OnUpdate(float elapseSeconds, float realElapseSeconds) {
  UGui::OnUpdate(elapseSeconds, realElapseSeconds);
  ShowTime();
  if (IsPlaying) return;
  // A time below zero counts as none, which leaves the first bar empty and the second at one step.
  seondTime = std::max(LeftTicks(), 0.0);
  TimeProgress->SetValue(static_cast<float>(seondTime / _maxTime));
  TimeProgress2->SetValue(static_cast<float>((_offTime + seondTime) / _maxTime));
}

void UI_Cuxiao::CuxiaoVideo() {
  if (!CanClose || IsPlaying || m_Asking) return;
  m_Asking = true;
  GameEntry::Advertisement().PlayRewardVideo([this](bool paid) {
    // Cleared on refusal too, so the player can ask again.
    m_Asking = false;
    if (!paid || !dataDto._game) return;
    CanClose = false;
    IsPlaying = true;
    // Time is added before LeftTicks is read, so Animate aims at the new total.
    dataDto._game->AddPromotionTime();
    StartRoutine(Animate(LeftTicks()));
  });
}

// Raises the first bar, pauses, then raises the second. With 6 hours left before the video, 4
// added and a maximum of 20, they go from 0.3 to 0.5 and from 0.5 to 0.7. Targets are capped at 1,
// a full bar.
Engine::Routine UI_Cuxiao::Animate(double left) {
  const auto rise = [](Engine::Slider& bar, float target) -> Engine::Routine {
    while (bar.Value() < target) {
      bar.SetValue(bar.Value() + RiseRate * Engine::World::Current().FrameTime());
      co_await Engine::FixedStep();
    }
    bar.SetValue(target);
  };
  co_await rise(*TimeProgress, static_cast<float>(std::min(left / _maxTime, 1.0)));
  co_await Engine::Seconds(0.25f);
  co_await rise(*TimeProgress2, static_cast<float>(std::min((left + _offTime) / _maxTime, 1.0)));
  if (UI_Cuxiao* shown = inst) {
    shown->IsPlaying = false;
    shown->CanClose = true;
  }
}

void UI_Cuxiao::CloseUI() {
  if (!IsPlaying && CanClose) UGui::CloseUI();
}
