/*
 * Cycles a reward offer on screen: wait, draw, show, remove, and wait again. The Offers routine
 * paces the cycle, OnFrame animates the offer and ends it when its time is up, and OnClick trades
 * it for a video. They meet only in m_RewardContent, which holds a value exactly while an offer is
 * up; Disappear empties it, and the routine takes that as the sign to start the next wait.
 */
#include "ui/rewards/random/UI_RandomReward.h"

#include <cmath>

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/host/Random.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/form/FormManager.h"
#include "platform/framework/text/Format.h"
#include "progression/analytics/AnalysisEvent.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/video/AdvertisementComponent.h"
#include "simulation/game/ShopGame.h"
#include "simulation/ship/MortgageManager.h"

using RewardType = UI_Reward::RewardType;

namespace {

// The pulse runs back and forth as often as it takes to fill the 5 s after it starts: 7 times, so it ends at
// 10.6 s.
const int PulseLoops = static_cast<int>(std::ceil(5 / UI_RandomReward::FadeDuration));

/// The type's name, as the offer's statistics label carries it.
const char* LabelName(RewardType type) {
  switch (type) {
    case RewardType::TurboManager:
      return "TurboManager";
    case RewardType::Card:
      return "Card";
    case RewardType::Coin:
      return "Coin";
    case RewardType::Money:
      return "Money";
    case RewardType::Daily:
      return "Daily";
    case RewardType::CoinAndMoney:
      return "CoinAndMoney";
    default:
      return "";
  }
}

void SetAlpha(Engine::Image& image, float alpha) {
  Engine::Color tint = image.Tint();
  tint.a = alpha;
  image.SetTint(tint);
}

}  // namespace

void UI_RandomReward::Declare(Engine::Fields& fields) {
  fields.Field("icons", _icons);
  fields.Required("image", _image);
  fields.Required("imageCountDown", _imageCountDown);
  fields.Required("objReward", _objReward);
  fields.Required("textValue", _textValue);
  fields.Operation("OnClick", this, &UI_RandomReward::OnClick);
}

void UI_RandomReward::OnStart() {
  StartRoutine(Offers());
}

Engine::Routine UI_RandomReward::Offers() {
  // Hides the reward object whatever state the scene left it in, so the first wait starts with
  // nothing on show.
  Disappear();
  co_await Engine::Seconds(WaitSeconds);
  for (;;) {
    // The offer's end is noticed by a check once a second, so the next one comes up to a second
    // later than WaitSeconds alone would give.
    Show(GenRandomReward());
    while (m_RewardContent) co_await Engine::Seconds(1);
    co_await Engine::Seconds(WaitSeconds);
  }
}

UI_Reward::RewardContent UI_RandomReward::GenRandomReward() {
  std::vector<RewardType> candidates{RewardType::Card, RewardType::Coin, RewardType::Money};
  const auto* game = Halvora::Game::ShopGame::CurrentGame;
  // The turbo is a candidate only while the game has a manager without it, since granting it again
  // would add nothing.
  if (game && game->Manager() && !game->Manager()->turbo()) candidates.push_back(RewardType::TurboManager);
  UI_Reward::RewardContent content;
  content.rewardType = candidates[Engine::Random::Range(0, static_cast<int>(candidates.size()))];
  const auto& texts = GameEntry::Localization();
  switch (content.rewardType) {
    case RewardType::Card:
      content.num = Engine::Random::RangeInclusive(1, 3);
      content.desc = texts.GetString("reward.box", content.num);
      break;
    case RewardType::Coin:
      content.num = Engine::Random::RangeInclusive(15, 20);
      content.desc = texts.GetString("reward.coin", content.num);
      break;
    case RewardType::Money:
      // 600 seconds of income at the speed of this moment; the amount stays fixed while the offer
      // is up. Without a game it stays at the default amount.
      if (game) content.money = game->ProfitSpeed() * 600;
      content.desc = content.money.ToFormatString();
      break;
    default:
      content.desc = texts.GetString("reward.manager", "300%");
      break;
  }
  return content;
}

void UI_RandomReward::Show(const UI_Reward::RewardContent& content) {
  m_RewardContent = content;
  _objReward->SetActive(true);
  const auto index = static_cast<size_t>(content.rewardType);
  // The type's number is the icon's index. A list too short for it leaves the previous sprite in
  // place.
  if (index < _icons.size()) _image->SetSprite(_icons[index]);
  std::string value;
  if (content.rewardType == RewardType::TurboManager) {
    value = "X300%";
  } else if (content.rewardType == RewardType::Money) {
    value = Framework::Format("x{0}", content.money.ToFormatString());
  } else {
    value = Framework::Format("x{0}", content.num);
  }
  _textValue->SetContent(value);
  _textValue->Object().SetActive(!value.empty());
  SetAlpha(*_image, 1);
  _imageCountDown->SetFillAmount(1);
  m_FillFrom = 1;
  m_Shown = 0;
}

void UI_RandomReward::OnFrame(float elapsed) {
  if (!m_RewardContent) return;
  m_Shown += elapsed;
  // The ring drains evenly: after 3 of 15 seconds it is at 0.8. The floor of 0 covers a last frame
  // that runs past the end.
  _imageCountDown->SetFillAmount(m_FillFrom * std::max(0.0f, 1 - m_Shown / ShowSeconds));
  const float pulse = m_Shown - PulseAfter;
  if (pulse >= 0 && pulse < PulseLoops * FadeDuration) {
    // Even loops fade towards PulseAlpha and odd ones back to 1. At 6 s the pulse is 1 s old: loop
    // 1, share 0.25, turned to 0.75, so alpha is 0.7. The seventh and last loop is even and ends
    // on PulseAlpha, the value held from then on.
    const int loop = static_cast<int>(pulse / FadeDuration);
    float share = (pulse - loop * FadeDuration) / FadeDuration;
    if (loop % 2 == 1) share = 1 - share;
    SetAlpha(*_image, 1 + (PulseAlpha - 1) * share);
  } else if (pulse >= PulseLoops * FadeDuration) {
    SetAlpha(*_image, PulseAlpha);
  }
  if (m_Shown >= ShowSeconds) Disappear();
}

void UI_RandomReward::Disappear() {
  _objReward->SetActive(false);
  m_RewardContent.reset();
}

void UI_RandomReward::OnClick() {
  // Ready is asked before the offer is used up, so a popup that cannot open costs the player
  // neither the offer nor a video.
  if (!m_RewardContent || !UI_Reward::Ready()) return;
  // Copied because Disappear empties the optional below. The callback holds this copy and not the
  // object, so it does not depend on the offer or this behaviour still being there.
  const UI_Reward::RewardContent content = *m_RewardContent;
  GameEntry::AnalysisManager().Event(Halvora::AnalysisEventAd(Framework::Format(
      "{0}_{1}", Halvora::Constant::Analysis::AdLabelRandom, LabelName(content.rewardType))));
  // Taken down before the video starts, so a second tap finds no offer. A video that does not pay
  // out loses it as well.
  Disappear();
  GameEntry::Advertisement().PlayRewardVideo([content](bool paid) {
    if (paid) UI_Reward::Deal(content);
  });
}
