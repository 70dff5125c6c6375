#pragma once

#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

namespace Engine {
class Image;
class TweenAnimation;
}  // namespace Engine

/// Finds the loading form's children by their paths.
class UI_LoadingComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::TweenAnimation> BG;
  Engine::Handle<Engine::SceneObject> Role, logo, cn;
  Engine::Handle<Engine::TweenAnimation> Shadow;
  Engine::Handle<Engine::Image> ShadowImage;
};

/// The full-screen sky that the game shows while it starts, and again after an island upgrade. Its template
/// drives it: the sky's animation ends in `CompleteBG`, and on a first run (no "GuideStep" stored) it stops
/// half way for the envelope and the letter of the intro, which `OnGuideFinish` ends.
class UI_Loading final : public UI_LoadingComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Loading/prefab/UI_Loading.prefab";

  struct UICardDto {
    /// 0 at start-up, 1 after an island upgrade.
    int isLoading = 0;
    /// The beans that the island upgrade banked; they fly to the HUD as the form closes.
    int magicBean = 0;
  };

  static UI_Loading* inst() { return _inst; }

  /// Whether the sky's animation has come to its end since the form last opened.
  bool Finished() const { return m_Finished; }
  const UICardDto& Dto() const { return dto; }
  bool CanOpenEnvelope() const { return canOpen; }

  void PauseLoading();
  /// The template's cue during the sky's animation: plays the intro unless the player has seen it.
  void OfferIntro();
  void ShowEnvelope();
  void EnvelopeComplete();
  void OpenEnvelope();
  void OnGuideFinish();
  void CompleteShadow();
  void CompleteBG();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnDestroy() override;
  void ResumeLoading();

  static inline UI_Loading* _inst = nullptr;
  UICardDto dto;
  bool m_Finished = false;
  Engine::Handle<Engine::SceneObject> envelopeObj, letterObj, jiantouObj, tipsObj, objAirBoll;
  bool canOpen = false;
};
