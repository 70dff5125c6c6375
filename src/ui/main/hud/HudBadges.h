#pragma once

#include <string>
#include <vector>

#include "platform/engine/host/TimeSpan.h"

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {
class Button;
class Image;
class Slider;
class Sprite;
class Text;
class TweenAnimation;
}  // namespace Engine
namespace Halvora {
class IAchievement;
}
class Animation_scale;

/// The manager button's face: the turbo's glow and time left, and the flag that the ship carries less than
/// the shops earn. It reads the island game once a second.
class UI_Main_Manager : public Engine::SceneBehaviour {
 public:
  void Check();
  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  Engine::Handle<Animation_scale> m_Animation;
  Engine::Handle<Engine::SceneObject> _objEffect, _objCountDown, _objSlowFlag;
  Engine::Handle<Engine::Text> _textCountDown;
};

/// The achievement bar: shows the first claimable achievement and claims it for gold bars; hidden while none
/// can be claimed. It keeps the one it shows until that one is claimed.
class UI_Main_TaskBar : public Engine::SceneBehaviour {
 public:
  void Refresh(bool force);
  void FetchReward();
  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override;

  Engine::Handle<Engine::Text> _textDesc, _textProgress, _textBtn;
  Engine::Handle<Engine::Slider> _sliderProgress;
  Engine::Handle<Engine::Button> _btn;
  Engine::Handle<Engine::SceneObject> _objTaskView;
  Halvora::IAchievement* m_Achievement = nullptr;
};

/// The double-profit button: a video (or a free use) doubles the income for 300 s; while it runs the button
/// counts down and cannot be pressed.
class UI_ButtonProfitDouble : public Engine::SceneBehaviour {
 public:
  static inline int DoubleProfitFreeTimes = 0;
  /// The countdown's minutes and seconds.
  static constexpr char CountDownTextFormat[] = "{:02}:{:02}";

  void PlayProfitDoubleVideo();
  void StartDoubleProfit();
  void Refresh();
  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  Engine::Handle<Engine::SceneObject> _objTextDefault, _objTextCountDown;
  Engine::Handle<Engine::Text> _textCountDown;
  Engine::Handle<Engine::Button> m_Button;
  Engine::Handle<Engine::TweenAnimation> _tweenAnimation;
};

/// The visitor-turbo button's face: idle with its video mark, or lit with the turbo's time left. It stays
/// pressable while the turbo runs, and a press lengthens it.
class UI_SolicitVisitorSpeedUpCountDown : public Engine::SceneBehaviour {
 public:
  void Refresh();
  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  Engine::Handle<Engine::SceneObject> _objCountDown, videoIcon;
  Engine::Handle<Engine::Text> _textCountDown, _textBtn;
  Engine::Handle<Engine::TweenAnimation> _tweenAnimation;
  std::vector<const Engine::Sprite*> buttonSprites, iconSprites;
  Engine::Handle<Engine::Image> _imgBtn, _imgIcon;
};

/// "mm:ss" of the span's minutes and seconds, or "hh:mm:ss" when asked.
std::string ClockText(Engine::TimeSpan span, bool hours);
