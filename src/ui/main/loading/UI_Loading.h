#pragma once

#include "platform/engine/tween/TweenAnimation.h"
#include "ui/core/UGui.h"

/// The full-screen sky that the game shows while it loads.
class UI_Loading : public UGui {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Loading/prefab/UI_Loading.prefab";

  struct UICardDto {
    /// 0 at start-up, 1 after an island upgrade.
    int isLoading = 0;
    int magicBean = 0;
  };

  /// Whether the background's animation has come to its end since the form opened.
  bool Finished() const { return m_Finished; }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void CompleteBG();

  Engine::Handle<Engine::TweenAnimation> BG;
  bool m_Finished = false;
  UICardDto dto;
};
