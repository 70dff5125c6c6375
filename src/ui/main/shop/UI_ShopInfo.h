#pragma once

#include <vector>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/scene/Signal.h"
#include "ui/core/forms/UGuiForm.h"

namespace Engine {
class Image;
class ParticleSystem;
class RawImage;
class SceneObject;
class Sprite;
class Text;
}  // namespace Engine
namespace Orvel::Components::UI {
class UICameraRenderImage;
}
namespace Halvora {
class MagicStoreKeeperData;
}
namespace Halvora::Game {
class Shop;
}

namespace Halvora::UI {

class UI_ShopInfo_Upgrade;
class UI_ShopInfo_Commodity;
class UI_ShopInfo_Card;
class UI_ShopInfo_StoreKeeper;

/// Pages through the island's open shops: previous and next wrap around, one dot per shop, and the shop's
/// picture, which follows a change of the shop's style at once.
class UI_ShopNav : public Engine::SceneBehaviour {
 public:
  /// Told of every page shown, with its index and shop.
  Engine::Signal<int, Game::Shop&> navDelegate;

  /// Rebuilds the dots; the page shown stays until the next `ChangeTo`.
  void SetShops(std::vector<Game::Shop*> shops);
  /// False, changing nothing, for an index outside the list.
  bool ChangeTo(int index);
  void ToNext();
  void ToPrev();
  void Init() { RebuildCursors(); }

  int Index() const { return m_Index; }
  int PageCount() const { return static_cast<int>(m_Shops.size()); }
  Game::Shop* CurrentShop() const { return m_Shop.Get(); }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnDestroy() override { m_ShopEvents = {}; }
  void RebuildCursors();
  void SetCursor(int index, bool active);
  void ShowShopImage();

  std::vector<Game::Shop*> m_Shops;
  Engine::Handle<Engine::SceneObject> m_CursorParent, m_CursorTemplate;
  int m_Index = -1;
  std::vector<const Engine::Sprite*> m_CursorSprites;
  std::vector<Engine::Handle<Engine::Image>> m_Cursors;
  Engine::Handle<Engine::Image> _ShopImage;
  Engine::Handle<Game::Shop> m_Shop;
  Engine::Connection m_ShopEvents;
};

/// The full-screen detail of one shop, opened by the HUD on a shop of the island: a navigator over the open
/// shops and four sections (level-up, research, card, keeper) for the shop on the page. It fades in and out;
/// its close button closes it through `Close`, which fades first.
class UI_ShopInfo final : public UGuiForm {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_ShopInfo/UI_ShopInfo.prefab";
  static constexpr auto GroupName = "UIGroup";

  struct UIData {
    /// The open shops in slot order.
    std::vector<Game::Shop*> shops;
    /// -1 (the shop is not among them) opens the first page.
    int ShowIndex = -1;
  };

  void PlayUpgradeEffect();
  /// The new look of the shop after a change of style.
  void ShowUpgradeComplete(const Engine::Sprite* sprite);
  void HidePopup();
  void ShowUnlockStoreKeeper(const MagicStoreKeeperData& keeper, const Engine::Sprite* avatar);
  void HideUnlockStoreKeeperPopup();
  /// Shows the section of that index below the level-up section: 0 research, 1 card, 2 keeper.
  void ShowSection(int index);

  UI_ShopNav* ShopNav() const { return m_ShopNav; }
  /// The level-up button, for the tutorial to point at.
  Engine::SceneObject* UpgradeButton() const { return upgradeButton; }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnClose(const Framework::UserData& userData) override;
  void OnDestroy() override;
  void OnPage(int index, Game::Shop& shop);

  UIData m_Data;
  Engine::Handle<UI_ShopNav> m_ShopNav;
  Engine::Handle<UI_ShopInfo_Upgrade> _UpgradeInfo;
  Engine::Handle<UI_ShopInfo_Commodity> _CommodityInfo;
  Engine::Handle<UI_ShopInfo_Card> _CardInfo;
  Engine::Handle<UI_ShopInfo_StoreKeeper> _StoreKeeper;
  std::vector<Engine::Handle<Engine::SceneObject>> m_Sections;
  std::string _effectCameraTemplate;
  Engine::Handle<Engine::SceneObject> m_EffectCamera;
  Engine::Handle<Engine::SceneObject> objPopup, objStoreKeeperUnlockPopup;
  Engine::Handle<Engine::Image> imgPopup, imgStoreKeeper;
  Engine::Handle<Engine::Text> textStoreKeeperAddition, _Title;
  Engine::Handle<Engine::SceneObject> upgradeButton;
  Engine::Handle<Engine::RawImage> _effImage;
  Engine::Handle<Orvel::Components::UI::UICameraRenderImage> _cameraRender;
  Engine::Handle<Engine::ParticleSystem> _particle;
  Engine::Connection m_PageConnection, m_TabConnection;
};

}  // namespace Halvora::UI
