#pragma once

#include <memory>

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/Signal.h"
#include "ui/core/UGui.h"

namespace Engine {
class Image;
class SceneObject;
class Slider;
class Text;
class TweenAnimation;
}  // namespace Engine
class EmojiText;
class Eff_caidai;
namespace Halvora {
class CommodityData;
class ShopData;
}  // namespace Halvora
namespace Halvora::Game {
class Shop;
class ShopGame;
}  // namespace Halvora::Game

namespace Halvora::UI {

/// The info dialog's widgets, found under the form's root by their fixed paths; a template that lacks one
/// fails to initialise with the path named.
class UI_InfoComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::SceneObject> window, Change, btn_upLevel, btn_unUpLevel, star, studyFood, btn_study,
      btn_unstudy, studyingFood, btn_jintiao, btn_unjintiao, studyMax, caidai;
  Engine::Handle<Engine::Text> Text_Level, Text_LevelAdd, Text_Name, Text_nowdata, Text_nextdata, Text_x1,
      Text_x10, Text_x50, Text_MAX, Text_money, Text_speed, Text_percent, Text_nextprice, Text_studyTime,
      Text_jintiaonum, Text_unjintiaonum;
  Engine::Handle<EmojiText> Text_num, Text_Unnum, Text_studynum, Text_studyunnum;
  Engine::Handle<Engine::TweenAnimation> Tween_Level, Tween_data, ProgressTween;
  Engine::Handle<Engine::Image> Image_x1, Image_x10, Image_x50, Image_MAX, Image_icon;
  Engine::Handle<Engine::Slider> Progress;
  Engine::Handle<::Eff_caidai> m_EffCaidai;
};

/// An older dialog on one shop: a level-up by one, ten, fifty or as many levels as the money buys, and the
/// dish's research. It slides up from below the screen and back; a close asked for while it slides is
/// ignored. The game does not open it: an opener passes a `UIInfoDto` with the game, the shop and its record.
class UI_Info final : public UI_InfoComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Info/prefab/UI_Info.prefab";
  static constexpr auto GroupName = "UIGroup";

  struct UIInfoDto {
    Game::ShopGame* game = nullptr;
    Game::Shop* shop = nullptr;
    std::shared_ptr<ShopData> data;
  };
  enum class Type { x1 = 0, x10 = 1, x50 = 2, MAX = 3 };

  static UI_Info* inst() { return _inst; }
  bool IsTweening = false;

  void CloseUI() override;
  void Close() { CloseUI(); }
  void DoUpgradeShop();
  void DoUpgradeCommodity();
  void DoJintiao();
  void UpLevel(int type);
  void LeftShop() { Refresh(); }
  void RightShop() { Refresh(); }
  void CaipinVideo();
  void PlayUpgradeRewardVideo();

  int Level() const { return level; }
  /// The research button, for the tutorial to point at; null before initialisation.
  Engine::SceneObject* StudyButton() const { return btn_study; }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnClose(const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy() override;
  void InitDianpu();
  void InitCaipin();
  void ShowPrice();
  /// The research has finished.
  void OnFinishUPgrade(Halvora::CommodityData&) { Refresh(); }
  void Refresh() {
    InitCaipin();
    InitDianpu();
  }
  Engine::Routine SlideOut();

  static inline UI_Info* _inst = nullptr;
  UIInfoDto dataDto;
  Type _type = Type::x1;
  int level = 1;
  Money moneyNum;
  Engine::Vec3 windowPoint{0};
  Engine::Connection m_Finished;
};

}  // namespace Halvora::UI
