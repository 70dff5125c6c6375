#pragma once

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

namespace Engine {
class Button;
class Slider;
class Text;
class TweenAnimation;
}  // namespace Engine
class EmojiText;
namespace Halvora::Game {
class MortgageManager;
}

/// The manager popup's children, all set in the template.
class UI_ManagerComponent : public UGui {
 public:
  void Declare(Engine::Fields& fields) override;

 protected:
  Engine::Handle<Engine::Text> Text_Level, Text_volumeNow, Text_volumeNext, Text_moneyNow, Text_moneyNext,
      Text_moveNow, Text_moveNext;
  Engine::Handle<Engine::SceneObject> btn_upLevel, btn_unUpLevel;
  Engine::Handle<EmojiText> Text_num;
  Engine::Handle<Engine::Slider> Progress;
  Engine::Handle<Engine::TweenAnimation> ProgressTween;
};

/// The airship's popup: its level, capacity and times now and at the next level, a level bought with money,
/// and five minutes of turbo for a video. It follows the ship every frame for its two buttons.
class UI_Manager final : public UI_ManagerComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Manager/prefab/UI_Manager.prefab";

  struct UIManagerDto {
    Halvora::Game::MortgageManager* manager = nullptr;
    /// The island's live money.
    const Halvora::Money* money = nullptr;
  };

  static inline UI_Manager* inst = nullptr;

  void DoUpgrade();
  void JingliVideo();
  void Close() { CloseUI(); }
  void UpLevel(int type);

  /// How many levels ahead the popup shows and buys.
  int level = 1;
  const Halvora::Money& moneyNum() const { return m_MoneyNum; }
  /// The turbo button, for a guide to point at.
  Engine::Button* BtnTurbo() const { return _btnTurbo.Get(); }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy() override;
  void InitManager();

  UIManagerDto dataDto;
  Engine::Handle<Engine::Button> _btnUpgrade, _btnTurbo;
  Engine::Handle<Engine::Text> countdown;
  Engine::Handle<Engine::SceneObject> _objTurboText;
  Halvora::Money m_MoneyNum;
};
