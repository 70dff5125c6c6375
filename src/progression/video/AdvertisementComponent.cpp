/*
 * Passes a video request to the attached adapter and brings its answer back to the caller. The
 * answer is stored first and paid out by `doCallback`, either at once or, if the game is paused,
 * on its return. A paid-out video is also reported to the achievements, and the records are marked
 * as changed.
 */
#include "progression/video/AdvertisementComponent.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "progression/achievements/AchievementComponent.h"

namespace Halvora {

void AdvertisementComponent::OnStart() {
  Attach(Object().GetOrAdd<MediationAdvertisementHelper>());
}

void AdvertisementComponent::Attach(AdvertisementHelper& helper) {
  m_AdvertisementHelper = &helper;
  helper.Init();
}

void AdvertisementComponent::PlayRewardVideo(std::function<void(bool rewarded)> onFinished) {
  Engine::Log::Info("Try PlayRewardVideo");
  // Callback and flag are set before the adapter is called, as it may answer within that call.
  m_OnFinished = std::move(onFinished);
  m_Playing = true;
  if (m_AdvertisementHelper) {
    m_AdvertisementHelper->PlayRewardVideo(
        [this](std::string_view response) { OnRewardVideoFinished(response); });
  }
}

void AdvertisementComponent::OnRewardVideoFinished(std::string_view response) {
  // An answer that no one waits for pays nothing and counts for no task.
  if (!m_OnFinished && !m_videoResult) {
    Engine::Log::Warning("[AdvertisementComponent]an answer '{}' came with no video asked for", response);
    return;
  }
  lastPlayFinishedTime = static_cast<float>(Engine::World::Current().Time());
  m_videoResult = VideoResult{std::string(response)};
  if (!m_isPaused) doCallback();
  // Cleared for a held answer too, so `Playing` can be false while the callback is still to run.
  m_Playing = false;
}

void AdvertisementComponent::doCallback() {
  if (!m_videoResult) return;
  const bool ok = m_videoResult->msg != "error";
  try {
    // Empties the member before the call, so that the same callback cannot run twice.
    if (const auto onFinished = std::exchange(m_OnFinished, {})) {
      onFinished(ok);
      Engine::Log::Info("PlayRewardVideo callback:{}", ok ? "True" : "False");
    }
    if (ok) {
      if (AchievementComponent* achievements = AchievementComponent::Current())
        achievements->OnEvent(*this, RewardVideoCompletedEvent{});
      // A paid video is a price: what it bought, granted in the callback, is written with it.
      GameEntry::RecordsChanged();
    }
  } catch (const std::exception& error) {
    Engine::Log::Error("[AdvertisementComponent]DoCallback failed:{}", error.what());
  }
  // Reached after an exception as well, so a failed answer is not paid out again on the next
  // return.
  m_videoResult.reset();
}

void AdvertisementComponent::OnApplicationPause(bool paused) {
  m_isPaused = paused;
  if (!paused) doCallback();
}

}  // namespace Halvora
