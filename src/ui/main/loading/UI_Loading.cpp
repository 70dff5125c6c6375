/*
 * Runs the full-screen sky form from its opening to the end of its animation. At start-up `OnOpen`
 * plays the sky at once; otherwise a black shadow plays first and `CompleteShadow` starts the sky.
 * Both paths end in `CompleteBG`. The intro is a detour from the start-up path: `OfferIntro`
 * pauses the sky, the envelope and the letter follow, and `OnGuideFinish` starts the sky again.
 */
#include "ui/main/loading/UI_Loading.h"

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/tween/TweenAnimation.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Image.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/form/FormManager.h"
#include "ui/main/FormChildren.h"
#include "ui/main/UI_Main.h"

namespace {

constexpr float EnvelopeDropSeconds = 2;
constexpr float EnvelopeWaitSeconds = 2;
constexpr float LetterTipsSeconds = 3;

const std::string GuideStepKey{Halvora::Constant::DataSaveKey::GuideStep};

}  // namespace

void UI_LoadingComponent::OnInit(const Framework::UserData& userData) {
  UGui::OnInit(userData);
  FormChildren find(Object());
  find.Get("SafeArea/BG", BG);
  find.Object("SafeArea/Role", Role);
  find.Object("SafeArea/logo", logo);
  find.Object("SafeArea/logo/cn", cn);
  find.Get("SafeArea/Shadow", Shadow);
  find.Get("SafeArea/Shadow", ShadowImage);
}

void UI_Loading::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("envelope", envelopeObj);
  fields.Required("letter", letterObj);
  fields.Required("arrow", jiantouObj);
  fields.Required("tips", tipsObj);
  fields.Required("airBoll", objAirBoll);
  fields.Operation("PauseLoading", this, &UI_Loading::PauseLoading);
  fields.Operation("OfferIntro", this, &UI_Loading::OfferIntro);
  fields.Operation("ShowEnvelope", this, &UI_Loading::ShowEnvelope);
  fields.Operation("EnvelopeComplete", this, &UI_Loading::EnvelopeComplete);
  fields.Operation("OpenEnvelope", this, &UI_Loading::OpenEnvelope);
  fields.Operation("OnGuideFinish", this, &UI_Loading::OnGuideFinish);
  fields.Operation("CompleteShadow", this, &UI_Loading::CompleteShadow);
  fields.Operation("CompleteBG", this, &UI_Loading::CompleteBG);
}

void UI_Loading::OnInit(const Framework::UserData& userData) {
  UI_LoadingComponent::OnInit(userData);
  _inst = this;
  const Engine::Vec2 screen = Engine::World::Current().ScreenSize();
  // The sky is at least 1080 wide and at least 3840 high, and twice as high as a screen taller
  // than 1920. A 1440 by 2560 screen gets 1440 by 5120; a 1200 by 1600 one gets 1200 by 3840.
  BG->Object().SetSize({screen.x > 1080 ? screen.x : 1080, screen.y > 1920 ? 2 * screen.y : 3840});
}

void UI_Loading::OnDestroy() {
  if (_inst == this) _inst = nullptr;
}

void UI_Loading::OnOpen(const Framework::UserData& userData) {
  BG->Object().SetLocalPosition({0, 1920, 0});
  // Cleared first, so that opening without a `UICardDto` counts as a start-up and does not reuse
  // the values of the last opening.
  dto = {};
  if (const auto* opened = Framework::As<UICardDto>(userData)) dto = *opened;
  m_Finished = false;
  if (dto.isLoading == 0) {
    ResumeLoading();
    return;
  }
  logo->SetActive(false);
  Role->SetActive(true);
  Shadow->Object().SetActive(true);
  ShadowImage->SetTint({0, 0, 0, 1});
  Shadow->Restart();
}

void UI_Loading::ResumeLoading() {
  envelopeObj->SetActive(false);
  jiantouObj->SetActive(false);
  letterObj->SetActive(false);
  tipsObj->SetActive(false);
  objAirBoll->SetActive(true);
  // Plays the sky from its beginning, also after the intro, not from where `PauseLoading` stopped
  // it.
  BG->Restart();
}

void UI_Loading::PauseLoading() {
  BG->Pause();
}

void UI_Loading::OfferIntro() {
  if (dto.isLoading != 0 || GameEntry::Setting().HasSetting(GuideStepKey)) return;
  PauseLoading();
  ShowEnvelope();
}

void UI_Loading::ShowEnvelope() {
  // Taps on the envelope do nothing until `EnvelopeComplete` has run and its wait is over.
  canOpen = false;
  envelopeObj->SetActive(true);
  // The handle is tested when the drop ends, because the form may be gone by then.
  Engine::MoveY(*envelopeObj, 0, EnvelopeDropSeconds).OnComplete([self = Engine::Handle<UI_Loading>(this)] {
    if (self) self->EnvelopeComplete();
  });
}

void UI_Loading::EnvelopeComplete() {
  if (auto* animation = envelopeObj->Get<Engine::TweenAnimation>()) animation->Restart();
  jiantouObj->SetActive(true);
  CallAfter(EnvelopeWaitSeconds, [this] { canOpen = true; });
}

void UI_Loading::OpenEnvelope() {
  if (!canOpen) return;
  envelopeObj->SetActive(false);
  letterObj->SetActive(true);
  jiantouObj->SetActive(false);
  CallAfter(LetterTipsSeconds, [this] { tipsObj->SetActive(true); });
}

void UI_Loading::OnGuideFinish() {
  // Stored before the sky restarts, so that `OfferIntro`, if cued again, finds the key and lets
  // the sky run through.
  GameEntry::Setting().SetInt(GuideStepKey, 1);
  ResumeLoading();
}

void UI_Loading::CompleteShadow() {
  Shadow->Object().SetActive(false);
  BG->Restart();
}

void UI_Loading::CompleteBG() {
  // Only the form of an island upgrade closes itself here. At start-up it stays open and just
  // reports its end through `Finished()`.
  if (dto.isLoading == 1) {
    if (UI_Main::inst) UI_Main::inst->AnimationDouzi(dto.magicBean);
    GameEntry::UI().CloseUIForm(*this);
  }
  m_Finished = true;
}
