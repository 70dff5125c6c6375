#pragma once

#include <any>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/scene/Signal.h"
#include "ui/core/components/UIButtonPressTrigger.h"

namespace Engine {
class Button;
class Image;
class SceneObject;
class Slider;
class Sprite;
class Text;
class TweenAnimation;
}  // namespace Engine
namespace Halvora {
class CardData;
class CommodityData;
class MagicStoreKeeperData;
}  // namespace Halvora
namespace Halvora::Game {
class Shop;
class ShopGame;
}  // namespace Halvora::Game
class UIButtonCurrencyEnoughState;

namespace Halvora::UI {

class UI_ShopInfo;

/// Buys shop levels. Holding the button buys one level 0.1 s after the press and one every 0.1 s after that
/// while the money lasts; a short tap, which buys nothing that way, buys one level on its release.
class UI_ShopInfo_Upgrade : public Engine::SceneBehaviour {
 public:
  static constexpr float PressUpgradeTimeSpan = 0.1f;

  void SetShop(Game::Shop& shop);
  void Refresh();
  void OnUpgradeButtonPointDown();
  void OnUpgradeButtonPointUp();
  /// The button's click: one level, unless holding it has bought some already.
  void OnUpgradeButtonClick();
  /// One level; false when the shop refused.
  bool Upgrade();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override { Unsubscribe(); }
  void OnFrame(float elapsed) override;
  void Unsubscribe() { m_Connections.clear(); }

  Engine::Handle<Engine::Text> _TextLevel, _currentPrice, _nextPrice, _UpgradePrice, _TextDesc;
  Engine::Handle<Engine::Slider> _UpgradeProgress;
  Engine::Handle<Engine::Image> _image;
  Engine::Handle<Engine::Button> _btnUpgrade;
  /// On the button: it wakes the button when the money reaches the next level's price.
  Engine::Handle<UIButtonCurrencyEnoughState> upgradeButtonState;
  Engine::Handle<UI_ShopInfo> _shopInfo;
  Engine::Handle<Engine::TweenAnimation> progressAnimation;
  Engine::Handle<Game::Shop> _shop;
  bool _IsPressed = false;
  bool m_BoughtWhileHeld = false;
  float _upgradeTime = PressUpgradeTimeSpan;
  Game::ShopGame* game = nullptr;
  bool inited = false;
  std::vector<Engine::Connection> m_Connections;
};

/// Timed research of the shop's dish: started with money, finished at once with gold bars, or shortened by
/// half an hour with a video. Its buttons are greyed while the money or the gold bars are too few, and wake
/// as soon as they suffice.
class UI_ShopInfo_Commodity : public Engine::SceneBehaviour {
 public:
  void SetShop(Game::Shop& shop);
  void Refresh();
  void UpdateButtonState();
  void RefreshResearchState();
  void Upgrade();
  void FinishUpgradeByCoin();
  void PlayResearchRewardVideo();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override { Unsubscribe(); }
  void OnDestroy() override { Unsubscribe(); }
  void Subscribe();
  void Unsubscribe();
  /// The start button, pressable exactly while the money pays for the research.
  void UpdateStartButton();
  void OnUpgradeFinished(CommodityData& commodity);
  Engine::Routine FlyStar(int starIndex);

  Engine::Handle<Engine::Image> _image, _CardImage;
  Engine::Handle<Engine::Text> _currentValue, _nextValue, _currentAddition, _researchTime, _upgradePrice,
      _coinBtnText, _textMakeTime;
  std::vector<const Engine::Sprite*> _starSprites;
  std::vector<Engine::Handle<Engine::Image>> _starImages;
  Engine::Handle<Engine::Button> _btnUpgrade;
  Engine::Handle<Engine::SceneObject> _objBtnUpgrade, _objResearchTime, _objBtnVideo, _objBtnCoin,
      _objImgDone;
  Engine::Handle<Engine::TweenAnimation> _startTweenAnimation;
  Engine::Handle<Game::Shop> _shop;
  std::vector<Engine::Handle<Engine::SceneObject>> stateObjects;
  Engine::Connection m_Finished;
  std::vector<Engine::Connection> m_Amounts;
};

/// The picture, level and copies of the card of the shop's dish.
class UI_ShopInfo_Card_Content_Unlocked : public Engine::SceneBehaviour {
 public:
  void SetCard(const CardData& card);

  void Declare(Engine::Fields& fields) override;

 private:
  Engine::Handle<Engine::Image> _card;
  Engine::Handle<Engine::Text> _TextImgCardName, _TextLevel, _TextCardName, _TextCardDesc,
      _TextUpgradeProgress;
  Engine::Handle<Engine::Slider> _UpgradeProgress;
};

/// What the card section shows before the card is found; it shows nothing of the card.
class UI_ShopInfo_Card_Content_Locked : public Engine::SceneBehaviour {
 public:
  void SetCard(const CardData&) {}
};

/// The card of the shop's dish: level it up when its copies suffice, or go to the card screen.
class UI_ShopInfo_Card : public Orvel::Components::UI::UIGFComponent {
 public:
  void SetShop(Game::Shop& shop);
  void Refresh();
  void UpgradeCard();
  void OpenDrawCard();
  void UpdateTreasureBoxReminder();

  /// The card screen's argument that opens it on its treasure-box tab; set when that screen is registered.
  static inline std::function<std::any()> drawCardArgument;

  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;

  Engine::Handle<UI_ShopInfo_Card_Content_Locked> _ContentLocked;
  Engine::Handle<UI_ShopInfo_Card_Content_Unlocked> _ContentUnlocked;
  Engine::Handle<Engine::SceneObject> _objBtnUpgrade, _objBtnDraw, objReminder;
  Engine::Handle<Game::Shop> _shop;
  const CardData* _card = nullptr;
  bool m_Started = false;
  Engine::RoutineHandle m_Reminder;
};

/// The magic store keeper of the shop's slot, unlocked and levelled with gold bars; its button is greyed
/// while they are too few, and wakes as soon as they suffice.
class UI_ShopInfo_StoreKeeper : public Engine::SceneBehaviour {
 public:
  void SetShop(Game::Shop& shop);
  void Refresh();
  void Upgrade();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnEnable() override;
  void OnDisable() override { m_Coins = {}; }
  /// Follows the gold bars while the section is shown.
  void Subscribe();
  void RefreshUnlocked(const MagicStoreKeeperData& keeper);
  void RefreshButton(const MagicStoreKeeperData& keeper);
  const Engine::Sprite* Avatar(const MagicStoreKeeperData& keeper) const;

  Engine::Handle<Engine::SceneObject> _objLocked, _objUnlocked;
  Engine::Handle<Engine::Image> avatar, imgFavCommodity;
  Engine::Handle<Engine::Text> _textLevel, _textName, _textCurrent, _textNext, _textUpgradeBtn,
      textFavAddition, _textUpgradeCost;
  Engine::Handle<Engine::Button> _btnUpgrade;
  Engine::Handle<Engine::TweenAnimation> _tweenAnimation;
  Engine::Handle<UI_ShopInfo> uiShopInfo;
  Engine::Handle<Game::Shop> m_Shop;
  std::shared_ptr<MagicStoreKeeperData> m_MagicStoreKeeper;
  Engine::Connection m_TweenDone, m_Coins;
};

}  // namespace Halvora::UI
