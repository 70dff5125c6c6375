#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/scene/Signal.h"

namespace Halvora {

/// Plays a rewarded video and answers with a text: "error" when it did not pay, anything else when it did.
class IAdvertisementHelper {
 public:
  using Answer = std::function<void(std::string_view response)>;

  virtual ~IAdvertisementHelper() = default;
  virtual void Init() = 0;
  /// The answer may come inside this call or on a later frame.
  virtual void PlayRewardVideo(Answer callback) = 0;
};

/// An adapter that lives on a scene object.
class AdvertisementHelper : public Engine::SceneBehaviour, public IAdvertisementHelper {};

/// Plays videos through the mediation service. It answers the open request once, at its first notification
/// that decides it: rewarded ("success"), closed or failed to show ("error"); later ones are ignored.
class MediationAdvertisementHelper final : public AdvertisementHelper {
 public:
  static constexpr std::string_view AdUnit = "rewardedvideo";

  void Init() override;
  /// A new request drops the answer that an open one was waiting for.
  void PlayRewardVideo(Answer callback) override;

 private:
  void InvokeCallback(bool rewarded);

  Answer m_Callback;
  std::vector<Engine::Connection> m_Notifications;
};

/// Asks the host activity to play the video; the host answers later with its message "ad".
class AndroidAdvertisementHelper final : public AdvertisementHelper {
 public:
  void Init() override {}
  /// Ignores the callback. A failing host call reaches the caller.
  void PlayRewardVideo(Answer callback) override;
};

/// Opens the simulated video form, which answers when it is closed.
class EditorAdvertisementSimulator final : public AdvertisementHelper {
 public:
  static constexpr auto FormAsset = "Assets/GameMain/UI/UI_Ad/UI_AdRewardVideo.prefab";

  void Init() override {}
  /// Ignores the callback.
  void PlayRewardVideo(Answer callback) override;
};

/// May sit on a scene's video button; it does nothing of its own.
class ButtonAdvertisementLoader final : public Engine::SceneBehaviour {};

}  // namespace Halvora
