#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/framework/core/FrameworkComponent.h"
#include "progression/video/AdvertisementHelper.h"

namespace Halvora {

/// Told to the achievements for every paid-out video.
struct RewardVideoCompletedEvent {};

/// Plays one rewarded video at a time for whoever asks, and answers that caller once: true when the video
/// paid out. Every answer, by whatever road, enters through `OnRewardVideoFinished`; one that arrives in the
/// background is held until the game returns.
class AdvertisementComponent final : public Framework::FrameworkComponent {
 public:
  using RewardVideoCompletedEvent = Halvora::RewardVideoCompletedEvent;
  /// An answer as the adapter gave it.
  struct VideoResult {
    std::string msg;
  };

  /// A new request drops the callback of an open one, which is then never called. The callback may run
  /// before this returns, and runs while `Playing` is still true.
  void PlayRewardVideo(std::function<void(bool rewarded)> onFinished);
  /// Any text but "error" is a paid-out video, the empty one too. An answer that no request waits for is
  /// ignored: it neither pays nor counts for the achievements.
  void OnRewardVideoFinished(std::string_view response);

  /// A request is out and no answer has come back.
  bool Playing() const { return m_Playing; }
  /// The game time of the last answer, in seconds; 0 before the first.
  float lastPlayFinishedTime = 0;

  /// Attaches an adapter in place of the current one, and starts it.
  void Attach(AdvertisementHelper& helper);

 private:
  void OnStart() override;
  void OnApplicationPause(bool paused) override;
  void doCallback();

  std::function<void(bool)> m_OnFinished;
  Engine::Handle<AdvertisementHelper> m_AdvertisementHelper;
  bool m_Playing = false;
  bool m_isPaused = false;
  std::optional<VideoResult> m_videoResult;
};

}  // namespace Halvora
