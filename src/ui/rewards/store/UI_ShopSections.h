#pragma once

#include <string>
#include <vector>

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"

class DRPurchaser;
class UI_Purchase_Render;
class UI_Shop;
namespace Engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace Engine

/// A store section that refreshes when it starts and each time its page is shown again.
class UI_Shop_Section : public Engine::SceneBehaviour {
 protected:
  virtual void RefreshSection() = 0;

 private:
  void OnStart() override;
  void OnEnable() override;

  bool m_Started = false;
};

/// Four gold bars every 4 hours, taken plain or doubled by a video.
class UI_Shop_FreeCoin final : public Engine::SceneBehaviour {
 public:
  void GetReward();
  void GetDoubleReward();
  void GiveReward(bool isDouble);

  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void Refresh();

  Engine::Handle<Engine::Button> _button;
  Engine::Handle<Engine::Text> _textCountDown;
  Engine::Handle<Engine::SceneObject> objDoubleConfirm;
  bool m_Asking = false;
};

/// Ten minutes of income for a video.
class UI_Shop_FreeMoney final : public UI_Shop_Section {
 public:
  void GetReward();
  void Declare(Engine::Fields& fields) override;

 private:
  void RefreshSection() override;

  Engine::Handle<Engine::Button> _button;
  Engine::Handle<Engine::Text> _textMoney;
  Halvora::Money m_Money;
  bool m_Asking = false;
};

/// `profitSeconds` of income for `spendValue` gold bars; the money is the amount last shown.
class UI_Shop_Exchange final : public UI_Shop_Section {
 public:
  void Exchange();
  void Declare(Engine::Fields& fields) override;

 private:
  void RefreshSection() override;

  Engine::Handle<Engine::Text> textValue, textSpendValue;
  Engine::Handle<Engine::Button> btn;
  int profitSeconds = 0;
  int spendValue = 0;
  Halvora::Money m_Money;
};

/// Up to five videos a local day, each for ten gold bars.
class UI_Shop_VideoRewardDaily final : public UI_Shop_Section {
 public:
  static constexpr int DailyRewardLimit = 5;
  static constexpr int RewardCoin = 10;

  /// "DateRewardCount:yyyyMMdd" with today's local date.
  static std::string TodayKey();

  void PlayDailyRewardVideo();
  void Declare(Engine::Fields& fields) override;

 private:
  void RefreshSection() override;

  Engine::Handle<Engine::Button> btn;
  Engine::Handle<Engine::Text> textLimit;
  bool m_Asking = false;
};

/// A row of pips, one for each video a package needs.
class UI_Shop_ADProgress final : public Engine::SceneBehaviour {
 public:
  int maxValue = 3;

  void SetValue(int value);
  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override;
  void Draw();

  std::vector<const Engine::Sprite*> _sprites;
  Engine::Handle<Engine::SceneObject> _pipTemplate;
  std::vector<Engine::Handle<Engine::Image>> _items;
  int _value = 0;
  bool m_Inited = false;
};

/// A package card earned by watching `maxValue` videos within the offer's limit and window. Its treasure
/// boxes go to the box count when it is earned; its gold bars and money through the reward popup.
class UI_Shop_VideoRewardItem final : public Engine::SceneBehaviour {
 public:
  int typeId = 0;

  void PlayRewardVideo();
  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;
  void OnDisable() override;
  void StartCountDown();
  void RefreshCountDown();
  int SavedCount() const;

  Engine::Handle<UI_Shop_ADProgress> _progress;
  Engine::Handle<UI_Shop> _uiShop;
  Engine::Handle<Engine::Button> btn;
  Engine::Handle<Engine::Text> textCountDown;
  /// What shows and hides with the countdown; by default the text alone.
  Engine::Handle<Engine::SceneObject> objCountDown;
  Engine::Handle<UI_Purchase_Render> _purchaseRender;
  const DRPurchaser* _drPurchaser = nullptr;
  std::string _settingSaveKey;
  bool m_HasCountDown = false;
  bool m_Started = false;
  bool m_Asking = false;
};

/// Shows each package card only while its offer is available.
class UI_Shop_PackageView final : public Engine::SceneBehaviour {
 public:
  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override;

  std::vector<Engine::Handle<UI_Shop_VideoRewardItem>> freeItems;
};

/// Shows its objects when it starts.
class UI_Shop_PurchaseView final : public Engine::SceneBehaviour {
 public:
  void Refresh();
  void Declare(Engine::Fields& fields) override;

 private:
  void OnStart() override { Refresh(); }

  std::vector<Engine::Handle<Engine::SceneObject>> freeItems;
};

/// Draws an offer row on a store card.
class UI_Purchase_Render : public Engine::SceneBehaviour {
 public:
  virtual void Render(const DRPurchaser& row) = 0;
};

/// A card that shows only gold bars.
class UI_Purchase_Render_Coin final : public UI_Purchase_Render {
 public:
  void Render(const DRPurchaser& row) override;
  void Declare(Engine::Fields& fields) override;

 private:
  Engine::Handle<Engine::Text> _textCoin;
};

/// A card with the offer's name, picture, and whichever of gold bars, treasure boxes and money it holds.
class UI_Purchase_Render_Package final : public UI_Purchase_Render {
 public:
  void Render(const DRPurchaser& row) override;
  void Declare(Engine::Fields& fields) override;

 private:
  Engine::Handle<Engine::Text> textTitle, textCoin, textTreasureBox, textMoney;
  Engine::Handle<Engine::Image> img;
  Engine::Handle<Engine::SceneObject> objCoin, objTreasureBox, objMoney;
};
