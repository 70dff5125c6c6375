#pragma once

#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

namespace Engine {
class Slider;
class Text;
}  // namespace Engine
namespace Halvora::Game {
class ShopGame;
}

/// The promotion popup's children, found by their paths when the form is initialised; a template that lacks
/// one fails the initialisation, naming it.
class UI_CuxiaoComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::Text> CuxiaoTime;
  Engine::Handle<Engine::Slider> TimeProgress, TimeProgress2;
};

/// The promotion popup: the promotion time left on a bar out of 20 hours, and a video that adds 4 hours. From
/// a video's success until both bars have moved it can neither be closed nor offer another video.
class UI_Cuxiao final : public UI_CuxiaoComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Cuxiao/prefab/UI_Cuxiao.prefab";

  struct UICuxiaoDto {
    Halvora::Game::ShopGame* _game = nullptr;
  };

  static inline UI_Cuxiao* inst = nullptr;

  bool CanClose = true;
  bool IsPlaying = false;

  void CuxiaoVideo();
  /// Closes only while no video or bar animation is under way.
  void CloseUI() override;

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy() override;
  double LeftTicks() const;
  void ShowTime();
  Engine::Routine Animate(double left);

  UICuxiaoDto dataDto;
  double _maxTime = 0, _offTime = 0, seondTime = 0;
  bool m_Asking = false;
};
