#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Signal.h"

namespace Engine {
class SceneObject;
}

/// The advertising mediation service that plays rewarded videos. A real service takes over through
/// `Install`; the local stand-in shows a card in place of the video.
namespace Services {

class Mediation {
 public:
  virtual ~Mediation() = default;

  static Mediation& Current();
  static void Install(std::unique_ptr<Mediation> service);

  /// The key is the account's secret and never reaches the log.
  virtual void Init(std::string_view appKey, std::string_view adUnit) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  /// Its notifications follow, at once or on later frames: a paid-out video sends rewarded before closed; a
  /// video closed early sends closed alone; one that cannot be shown sends show failed.
  virtual void ShowRewardedVideo() = 0;
  virtual void OnApplicationPause(bool paused) = 0;

  Engine::Signal<> VideoOpened, VideoClosed, VideoStarted, VideoEnded;
  Engine::Signal<std::string_view> VideoClicked, VideoRewarded, ShowFailed;
  Engine::Signal<bool> AvailabilityChanged;
};

/// How the stand-in's videos end.
enum class VideoEnding {
  /// The countdown runs out and the video pays, unless the player cancels.
  Reward,
  /// The video is closed early, a second after it appears.
  Cancel,
  /// The video cannot be shown.
  Fail,
  /// No video is available.
  None,
};

/// Covers the screen with a card that stands in for a video and counts down; meanwhile the card takes every
/// touch, the island's too. A request while a card is up waits for that card's notifications.
class LocalMediation final : public Mediation {
 public:
  static constexpr auto CardAsset = "Assets/GameMain/UI/UI_VideoStandIn/VideoStandIn.prefab";
  static constexpr float VideoSeconds = 3;
  static constexpr float CancelAfterSeconds = 1;
  static constexpr std::string_view Placement = "DefaultRewardedVideo";

  ~LocalMediation() override;

  /// For the videos asked for from now on.
  void SetEnding(VideoEnding ending) { m_Ending = ending; }
  VideoEnding Ending() const { return m_Ending; }
  /// The card on screen, or null.
  Engine::SceneObject* Card() const;

  void Init(std::string_view appKey, std::string_view adUnit) override;
  bool IsRewardedVideoAvailable() const override { return m_Ending != VideoEnding::None; }
  void ShowRewardedVideo() override;
  void OnApplicationPause(bool paused) override;

 private:
  void Finish(bool rewarded);

  VideoEnding m_Ending = VideoEnding::Reward;
  Engine::Handle<Engine::SceneObject> m_Card;
};

/// The stand-in for the device's host activity, which can be asked to run a method by name.
class HostActivity {
 public:
  virtual ~HostActivity() = default;
  static HostActivity& Current();
  static void Install(std::unique_ptr<HostActivity> host);

  /// Throws when the host cannot run it.
  virtual void CallMethod(std::string_view method) = 0;
};

/// A desktop has no host activity: every call is logged and goes no further.
class LocalHostActivity final : public HostActivity {
 public:
  void CallMethod(std::string_view method) override;
};

}  // namespace Services
