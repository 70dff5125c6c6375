#pragma once

#include <optional>
#include <vector>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "ui/rewards/reward/UI_Reward.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

/// The random reward offer on the HUD: 30 s after the last one went, it draws a reward and shows it for 15 s
/// with a draining ring; a tap plays a video whose success opens the reward popup with it.
class UI_RandomReward final : public Engine::SceneBehaviour {
 public:
  static constexpr float FadeDuration = 0.8f;
  static constexpr float ShowSeconds = 15;
  static constexpr float WaitSeconds = 30;
  static constexpr float PulseAfter = 5;
  static constexpr float PulseAlpha = 0.6f;

  /// The offer on show, if any.
  const std::optional<UI_Reward::RewardContent>& Shown() const { return m_RewardContent; }
  /// A reward drawn as the offer would draw it now.
  static UI_Reward::RewardContent GenRandomReward();

  void OnClick();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnFrame(float elapsed) override;
  Engine::Routine Offers();
  void Show(const UI_Reward::RewardContent& content);
  void Disappear();

  std::vector<const Engine::Sprite*> _icons;
  Engine::Handle<Engine::Image> _image, _imageCountDown;
  Engine::Handle<Engine::SceneObject> _objReward;
  Engine::Handle<Engine::Text> _textValue;
  std::optional<UI_Reward::RewardContent> m_RewardContent;
  /// Seconds since the offer was shown, and the ring's fill when it was.
  float m_Shown = 0, m_FillFrom = 1;
};
