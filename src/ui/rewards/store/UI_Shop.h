#pragma once

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Signal.h"
#include "ui/core/UGui.h"

namespace Engine {
class Button;
}
namespace Orvel::Components::UI {
class UIButtonTabController;
}
class UI_Shop_FreeCoin;

/// The store: a free page and a package page, whose sections hand out gold bars and money for free, for
/// videos or for gold bars, each through the reward popup.
class UI_Shop final : public UGui {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Shop/prefab/UI_Shop.prefab";

  enum class TabId { Default = 0, Money = 0, Coin = 1 };
  /// Opens the store on that tab; any other argument leaves the tab as it was.
  struct Data {
    TabId tabId = TabId::Default;
  };

  static inline UI_Shop* inst = nullptr;

  /// The free gold bars, doubled by a video.
  void DoubleVideo();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnDestroy() override;
  void OnNav(Engine::Button& button);

  Engine::Handle<Orvel::Components::UI::UIButtonTabController> _tabController;
  Engine::Handle<Engine::SceneObject> _objFreeView, _objPurchaseView;
  Engine::Handle<UI_Shop_FreeCoin> _freeCoin;
  Engine::Connection m_Nav;
};
