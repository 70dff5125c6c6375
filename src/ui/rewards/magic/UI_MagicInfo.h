#pragma once

#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/Handle.h"
#include "progression/keepers/MagicStoreKeeperDataCollection.h"
#include "ui/core/UGui.h"

namespace Engine {
class Image;
class RawImage;
class Text;
}  // namespace Engine
namespace Halvora::Game {
class ShopGame;
}
class UIDianzhang;
class UIlihua;

/// The keeper screen's children, found by their paths when the form is initialised; a template that lacks one
/// fails the initialisation, naming it.
class UI_MagicInfoComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::Text> Text_infoName, Text_infoShouyi, Text_food, Text_zuiaishoyi, Text_next,
      Text_now;
  Engine::Handle<Engine::Text> Text_LevelUpNum, Text_UnLevelUpNum;
  Engine::Handle<Engine::Image> Icon_info;
  Engine::Handle<Engine::SceneObject> btn_LevelUp, btn_UnLevelUp, Eff_caidai;
  Engine::Handle<Engine::RawImage> m_ModelImage, m_LihuaImage;
};

/// A keeper close up: its turning model, its bonus now and at the next level, its favourite dish, and a
/// level-up.
class UI_MagicInfo : public UI_MagicInfoComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_MagicInfo/prefab/UI_MagicInfo.prefab";
  static constexpr auto DianzhangAsset = "Assets/GameMain/UI/Preview/DianzhangCamera.prefab";

  struct UIMagicInfoDto {
    Halvora::MagicStoreKeeperDataCollection::Keeper magic;
    Engine::SceneObject* go = nullptr;
    Halvora::Game::ShopGame* game = nullptr;
  };

  static inline UI_MagicInfo* inst = nullptr;

  /// Closes and brings the island back into view.
  void CloseUI() override;
  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnClose(const Framework::UserData& userData) override;
  void OnDestroy() override;
  Engine::Routine LoadDianzhang();
  Engine::Routine LoadLihua();
  void Render();

  void Upgrade();
  void Close();

  UIMagicInfoDto dto;
  Engine::Handle<UIDianzhang> uIDianzhang;
  Engine::Handle<UIlihua> uIlihua;
};
