#pragma once

#include <array>
#include <span>
#include <vector>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Signal.h"
#include "ui/core/UGui.h"

namespace Engine {
class Button;
class Text;
}  // namespace Engine
namespace Halvora {
class CardData;
class IslandData;
namespace Game {
class ShopGame;
}
}  // namespace Halvora
namespace Orvel::Components::UI {
class UIButtonTabController;
}

/// The card screen: the collection by rarity with a level-up on every card that has the copies, and the four
/// The card screen's child that is found by its path rather than bound in the template: the arrow that only
/// the card tab shows.
class UI_CardComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::SceneObject> icon_updown;
};

/// ways to a box of three cards, each of which opens the card draw. Both asset paths load one template.
class UI_Card : public UI_CardComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Card/Resources/UI_Card.prefab";
  static constexpr auto ShopAssetPath = "Assets/GameMain/UI/UI_Card/prefab/UI_Card.prefab";
  static constexpr int JintiaoBoxPrice = 25;

  enum class TabId { Default = 0, Shop = 1 };
  /// Opens on the tab of that index.
  struct Data {
    TabId tabId = TabId::Default;
  };
  struct UICardDto {
    Halvora::IslandData* islandData = nullptr;
    Halvora::Game::ShopGame* game = nullptr;
  };

  /// The card screen initialised last; the draw refreshes the collection through it.
  static inline UI_Card* inst = nullptr;
  static constexpr std::array<const char*, 3> RareColor{"105623", "133850", "4E2E10"};

  /// Higher rarity first, unlocked before locked, unlocked cards of a rarity by unlock time.
  static std::vector<const Halvora::CardData*> SortCards(std::span<const Halvora::CardData> cards);

  void InitCard();
  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy() override;

  void TabControllerOnNav(Engine::Button& button);
  void RenderItem(Engine::SceneObject& item, const Halvora::CardData& card);
  void RefreshFreeBox();
  void RefreshOwnedBox();
  void RefreshMoneyBox();
  /// The hint to scroll shows while more of the collection lies below the list's foot.
  void ShowScrollHint();

  void OpenFreeBox();
  void OpenBox();
  void OpenJintiaoBox();
  void OpenMoneyBox();
  void UPgradeCard(Engine::SceneObject& item);
  /// False while a draw is opening or open, so that a second tap buys nothing more.
  bool CanDraw() const;
  void OpenDraw(bool isFree);

  Engine::Handle<Engine::SceneObject> _itemTemplate, _transformContent, _contentCardList, _contentBoxList;
  Engine::Handle<Engine::SceneObject> _objCoinButton, _objBoxOpenButton;
  Engine::Handle<Engine::Text> Text_jintiao, Text_money, _textFreeTreasureBoxCountDown, _textBoxCount;
  Engine::Handle<Engine::Button> _buttonFreeTreasureBox, _buttonCoinTreasureBox, _buttonMoneyTreasureBox;
  Engine::Handle<Orvel::Components::UI::UIButtonTabController> _tabController;
  std::vector<Engine::SceneObject*> list;
  std::vector<const Halvora::CardData*> cardList;
  float _refreshCounter = 0;
  bool m_CardInited = false;
  Engine::Connection m_Nav;
};
