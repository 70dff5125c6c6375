#pragma once

#include <array>
#include <vector>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/tween/Tween.h"
#include "progression/cards/CardData.h"
#include "ui/core/UGui.h"

namespace Engine {
class Image;
class RawImage;
class Text;
}  // namespace Engine
class UIBaoxiang;

/// The card draw's children, found by their paths when the form is initialised; a template that lacks one
/// fails the initialisation, naming it.
class UI_DrawCardComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::RawImage> baoxiang;
  Engine::Handle<Engine::SceneObject> box, Eff_caidai;
  std::array<Engine::Handle<Engine::SceneObject>, 3> cards;
  Engine::Handle<Engine::Text> Tips;
};

/// The card draw: the chest comes in, a tap opens it and deals three cards face down, a tap turns them,
/// and once all three are face up the screen closes. Cards that are not owned yet when it opens are granted
/// as it closes through its own way out.
class UI_DrawCard : public UI_DrawCardComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_DrawCard/prefab/UI_DrawCard.prefab";
  static constexpr auto BaoxiangAsset = "Assets/GameMain/UI/Preview/BaoxiangCamera.prefab";

  struct UIDrawCardDto {
    std::vector<Halvora::CardData> cards;
    /// The free box, which pays only while its timer is due.
    bool IsFree = false;
    /// The cards are owned already: the draw only shows them.
    bool granted = false;
  };

  float BoxTime = 0.5f;
  float TurnTime = 0.2f;

  /// Grants the cards once unless they are owned already, then closes.
  void CloseUI() override;
  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;

  void CanClickBaoXiang();
  void Close();
  void OnCloseComplete();
  Engine::Routine LoadBaoxiang();
  Engine::Routine Deal();
  void TurnCard(int k);
  void GetStep();
  void ShowCard(int k, bool face);

  UIDrawCardDto dataDto;
  std::vector<int> canTurn;
  std::array<Engine::Vec3, 3> cardPos{};
  std::array<Engine::Tween, 3> move;
  Engine::Handle<UIBaoxiang> uIBaoxiang;
  bool ClickBaoxiang = false;
  bool IsClose = false;
  bool isGet = false;
};
