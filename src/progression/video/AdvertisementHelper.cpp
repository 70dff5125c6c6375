/*
 * Plays rewarded videos in three ways: through the mediation service, through a call to the host
 * activity, or as a simulated form. Only the mediation way keeps a callback: PlayRewardVideo
 * stores it, and the notifications connected in Init settle it through InvokeCallback. Init must
 * therefore run before the first request, or no notification would reach the callback.
 */
#include "progression/video/AdvertisementHelper.h"

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/host/Log.h"
#include "platform/framework/form/FormManager.h"
#include "platform/services/Mediation.h"

namespace Halvora {

void MediationAdvertisementHelper::Init() {
  Services::Mediation& mediation = Services::Mediation::Current();
  mediation.Init(Constant::Ad::MediationAppKey, AdUnit);
  // A repeated Init starts from an empty list, so the connections held here do not pile up.
  m_Notifications.clear();
  m_Notifications.push_back(
      mediation.VideoOpened.Connect([] { Engine::Log::Info("[Mediation]video opened"); }));
  m_Notifications.push_back(mediation.VideoClicked.Connect(
      [](std::string_view placement) { Engine::Log::Info("[Mediation]video clicked:{}", placement); }));
  m_Notifications.push_back(mediation.VideoClosed.Connect([this] {
    Engine::Log::Info("[Mediation]video closed");
    InvokeCallback(false);
  }));
  m_Notifications.push_back(mediation.AvailabilityChanged.Connect(
      [](bool available) { Engine::Log::Info("[Mediation]availability changed:{}", available); }));
  m_Notifications.push_back(
      mediation.VideoStarted.Connect([] { Engine::Log::Info("[Mediation]video started"); }));
  m_Notifications.push_back(
      mediation.VideoEnded.Connect([] { Engine::Log::Info("[Mediation]video ended"); }));
  m_Notifications.push_back(mediation.VideoRewarded.Connect([this](std::string_view placement) {
    Engine::Log::Info("[Mediation]video rewarded:{}", placement);
    InvokeCallback(true);
  }));
  m_Notifications.push_back(mediation.ShowFailed.Connect([this](std::string_view error) {
    Engine::Log::Info("[Mediation]show failed:{}", error);
    InvokeCallback(false);
  }));
}

void MediationAdvertisementHelper::PlayRewardVideo(Answer callback) {
  // Stored before the video is shown, so that a notification raised inside ShowRewardedVideo
  // already finds it.
  m_Callback = std::move(callback);
  Services::Mediation& mediation = Services::Mediation::Current();
  if (mediation.IsRewardedVideoAvailable()) {
    mediation.ShowRewardedVideo();
  } else {
    InvokeCallback(false);
  }
}

void MediationAdvertisementHelper::InvokeCallback(bool rewarded) {
  // The member is emptied before the call, so a callback that asks for another video can store a
  // new one without losing it. A close that follows a reward finds an empty function and calls
  // nothing.
  if (const Answer callback = std::exchange(m_Callback, {})) callback(rewarded ? "success" : "error");
}

void AndroidAdvertisementHelper::PlayRewardVideo(Answer) {
  Services::HostActivity::Current().CallMethod("PlayRewardVideo");
}

void EditorAdvertisementSimulator::PlayRewardVideo(Answer) {
  GameEntry::UI().OpenUIForm(FormAsset, "DefaultGroup");
}

}  // namespace Halvora
