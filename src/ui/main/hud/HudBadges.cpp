/*
 * Keeps four HUD pieces in step with the game by polling. Each piece starts a repeating timer in
 * OnStart, and its tick reads the current game or the achievements afresh, then shows, hides and
 * fills its children. The manager badge and the two boost buttons tick every second, the
 * achievement bar every ten. Claiming a reward or starting double profit also redraws at once, so
 * the player does not wait for the next tick.
 */
#include "ui/main/hud/HudBadges.h"

#include <fmt/format.h>
#include <cstdio>

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Slider.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "progression/achievements/Achievement.h"
#include "progression/achievements/AchievementComponent.h"
#include "progression/analytics/AnalysisEvent.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "simulation/game/VisitorSolicitController.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/ship/MortgageManagerData.h"
#include "ui/core/flights/Pulses.h"
#include "ui/main/UI_Main.h"

using Halvora::Game::ShopGame;
namespace GameConfig = Halvora::Constant::GameConfig;
namespace AnalysisLabel = Halvora::Constant::Analysis;

// A span of 125 s gives "02:05", or "00:02:05" with hours. Without hours the hour part is simply
// left out, so a caller whose span can reach an hour has to ask for it.
std::string ClockText(Engine::TimeSpan span, bool hours) {
  char text[16];
  if (hours) {
    std::snprintf(text, sizeof text, "%02d:%02d:%02d", span.Hours(), span.Minutes(), span.Seconds());
  } else {
    std::snprintf(text, sizeof text, "%02d:%02d", span.Minutes(), span.Seconds());
  }
  return text;
}

// The manager badge

void UI_Main_Manager::Declare(Engine::Fields& fields) {
  fields.Required("_objEffect", _objEffect);
  fields.Required("_objCountDown", _objCountDown);
  fields.Required("_textCountDown", _textCountDown);
  fields.Required("_objSlowFlag", _objSlowFlag);
}

void UI_Main_Manager::OnCreate() {
  m_Animation = Object().Get<Animation_scale>();
}

void UI_Main_Manager::OnStart() {
  CallEvery(0, 1, [this] { Check(); });
}

void UI_Main_Manager::Check() {
  ShopGame* game = ShopGame::CurrentGame;
  Halvora::Game::MortgageManager* ship = game ? game->Manager() : nullptr;
  // Without a game or a ship the badge stays as the last tick left it.
  if (!ship) return;
  const bool turbo = ship->turbo();
  _objEffect->SetActive(turbo);
  _objCountDown->SetActive(turbo);
  // The text is written only while the turbo runs, as its object is hidden otherwise.
  if (turbo) _textCountDown->SetContent(ClockText(ship->Data().TurboLeftTime(), false));
  // Independent of the turbo: the flag shows only while the ship collects strictly less than the
  // shops produce.
  _objSlowFlag->SetActive(game->MortgageCollectSpeed() < game->ProductSpeed());
}

// The achievement bar

void UI_Main_TaskBar::Declare(Engine::Fields& fields) {
  fields.Required("_textDesc", _textDesc);
  fields.Required("_sliderProgress", _sliderProgress);
  fields.Required("_textProgress", _textProgress);
  fields.Required("_btn", _btn);
  fields.Required("_textBtn", _textBtn);
  fields.Required("_objTaskView", _objTaskView);
  fields.Operation("FetchReward", this, &UI_Main_TaskBar::FetchReward);
}

void UI_Main_TaskBar::OnStart() {
  CallEvery(0, 10, [this] { Refresh(false); });
}

// Picks the first achievement in list order that is reached and not yet fetched. Without the
// achievement component none is found, and the bar hides as if nothing were claimable.
void UI_Main_TaskBar::Refresh(bool force) {
  Halvora::AchievementComponent* achievements = Halvora::AchievementComponent::Current();
  Halvora::IAchievement* claimable = nullptr;
  if (achievements) {
    for (Halvora::IAchievement* achievement : achievements->GetAchievementList(1)) {
      if (achievement->Reached() && !achievement->Fetched()) {
        claimable = achievement;
        break;
      }
    }
  }
  if (!claimable) {
    // Forgetting the achievement makes FetchReward do nothing while the bar is hidden, and lets
    // the same achievement be drawn again if it becomes claimable later.
    m_Achievement = nullptr;
    _objTaskView->SetActive(false);
    return;
  }
  // An unchanged pointer normally means there is nothing to redraw. After a claim the same object
  // may be claimable again at its next stage with new texts, which the pointer cannot tell; force
  // covers that case.
  if (!force && claimable == m_Achievement) return;
  m_Achievement = claimable;
  _textDesc->SetContent(claimable->Description());
  _sliderProgress->SetValue(claimable->Progress());
  _textProgress->SetContent(claimable->CurrentStateDesc());
  _textBtn->SetContent("X" + std::to_string(claimable->CoinBonus().Value()));
  _objTaskView->SetActive(true);
}

void UI_Main_TaskBar::FetchReward() {
  // Checked again at the press, because the bar may have been drawn up to ten seconds earlier.
  if (!m_Achievement || m_Achievement->Fetched() || !m_Achievement->Reached()) return;
  // The bonus is read before NextAchi moves the achievement on, so the player gets the amount the
  // button showed.
  if (UI_Main::inst) UI_Main::inst->AddCoin(m_Achievement->CoinBonus(), _btn->Object());
  m_Achievement->NextAchi();
  Refresh(true);
}

// The double-profit button

void UI_ButtonProfitDouble::Declare(Engine::Fields& fields) {
  fields.Required("_objTextDefault", _objTextDefault);
  fields.Required("_objTextCountDown", _objTextCountDown);
  fields.Required("_textCountDown", _textCountDown);
  fields.Operation("PlayProfitDoubleVideo", this, &UI_ButtonProfitDouble::PlayProfitDoubleVideo);
}

void UI_ButtonProfitDouble::OnCreate() {
  m_Button = Object().Get<Engine::Button>();
  _tweenAnimation = Object().Get<Engine::TweenAnimation>();
}

void UI_ButtonProfitDouble::OnStart() {
  CallEvery(0, 1, [this] { Refresh(); });
}

// A free use is consumed first and starts the boost without an analytics event or a video.
// Otherwise the boost depends on the video having been paid out.
void UI_ButtonProfitDouble::PlayProfitDoubleVideo() {
  if (DoubleProfitFreeTimes > 0) {
    --DoubleProfitFreeTimes;
    StartDoubleProfit();
    return;
  }
  GameEntry::AnalysisManager().Event(
      Halvora::AnalysisEventAd(std::string(AnalysisLabel::AdLabelDoubleProfit)));
  // The button may be destroyed while the video plays, so the callback holds a handle and tests
  // it, not a bare pointer.
  GameEntry::Advertisement().PlayRewardVideo(
      [handle = Engine::Handle<UI_ButtonProfitDouble>(this)](bool paid) {
        if (paid && handle) handle->StartDoubleProfit();
      });
}

void UI_ButtonProfitDouble::StartDoubleProfit() {
  if (ShopGame::CurrentGame) ShopGame::CurrentGame->AddProfitDoubleTime(GameConfig::ProfitDoubleTime);
  // Locks the button and starts the countdown now, not at the next tick.
  Refresh();
}

void UI_ButtonProfitDouble::Refresh() {
  ShopGame* game = ShopGame::CurrentGame;
  if (!game) return;
  const bool running = game->ProfitDouble();
  // Pressing is blocked while the boost runs, so time cannot be added from this button until it
  // ends.
  if (m_Button) m_Button->SetInteractable(!running);
  _objTextDefault->SetActive(!running);
  _objTextCountDown->SetActive(running);
  if (running) {
    const Engine::TimeSpan left = game->ProfitDoubleTimeCounter().LeftTime();
    // With 299 s left this reads "04:59".
    _textCountDown->SetContent(fmt::format(CountDownTextFormat, left.Minutes(), left.Seconds()));
  }
  if (!_tweenAnimation) return;
  // The tween is touched only when its state disagrees with the boost, so the tick each second
  // neither restarts nor stutters a running animation. It plays while the button is idle, to draw
  // the eye, and rests during the countdown.
  if (running && _tweenAnimation->IsPlaying()) _tweenAnimation->Pause();
  if (!running && !_tweenAnimation->IsPlaying()) _tweenAnimation->Play();
}

// The visitor-turbo button

void UI_SolicitVisitorSpeedUpCountDown::Declare(Engine::Fields& fields) {
  fields.Required("_objCountDown", _objCountDown);
  fields.Required("_textCountDown", _textCountDown);
  fields.Required("buttonSprites", buttonSprites);
  fields.Required("videoIcon", videoIcon);
  fields.Required("_imgBtn", _imgBtn);
  fields.Required("_imgIcon", _imgIcon);
  fields.Required("iconSprites", iconSprites);
  fields.Required("_textBtn", _textBtn);
}

void UI_SolicitVisitorSpeedUpCountDown::OnCreate() {
  _tweenAnimation = Object().Get<Engine::TweenAnimation>();
}

void UI_SolicitVisitorSpeedUpCountDown::OnStart() {
  CallEvery(0, 1, [this] { Refresh(); });
}

void UI_SolicitVisitorSpeedUpCountDown::Refresh() {
  ShopGame* game = ShopGame::CurrentGame;
  // A missing game counts as no turbo, so the idle face is still drawn; the game pointer is
  // therefore valid wherever turbo is true.
  const bool turbo = game && game->visitorSolicitController().IsTurbo();
  // In both sprite lists index 0 is the idle face and index 1 the turbo face. A list too short for
  // the index leaves its image unchanged.
  const size_t face = turbo ? 1 : 0;
  if (face < buttonSprites.size()) _imgBtn->SetSprite(buttonSprites[face]);
  if (face < iconSprites.size()) _imgIcon->SetSprite(iconSprites[face]);
  videoIcon->SetActive(!turbo);
  _objCountDown->SetActive(turbo);
  _textBtn->SetContent(GameEntry::Localization().GetString(turbo ? "main.solicit.active" : "main.solicit"));
  if (turbo) {
    const Engine::TimeSpan left = game->visitorSolicitController().TurboTimeLeft();
    // Presses add up, so the time left can pass an hour: 3599 s reads "59:59" and 3600 s
    // "01:00:00".
    _textCountDown->SetContent(ClockText(left, left.TotalSeconds() >= 3600));
  }
  if (!_tweenAnimation) return;
  if (turbo && _tweenAnimation->IsPlaying()) _tweenAnimation->Pause();
  if (!turbo && !_tweenAnimation->IsPlaying()) _tweenAnimation->Play();
}
