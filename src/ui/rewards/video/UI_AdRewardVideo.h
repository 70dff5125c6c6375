#pragma once

#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

namespace Engine {
class Text;
}

/// The simulated video that stands in for the mediation service: it counts down 10 seconds behind a skip
/// label and closes itself. Every close, however it comes, answers the video request as paid out.
class UI_AdRewardVideo final : public UGui {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Ad/UI_AdRewardVideo.prefab";
  static constexpr float ShowTime = 10.0f;

  /// "跳过({0}s)" with the whole seconds left, rounded up.
  static std::string Label(float left);

  void Close();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnOpen(const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnClose(const Framework::UserData& userData) override;
  void ShowLeft(float left);

  float m_PassedTime = 0;
  Engine::Handle<Engine::Text> timeText;
};
