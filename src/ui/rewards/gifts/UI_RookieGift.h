#pragma once

#include "ui/rewards/gifts/GiftPopup.h"

/// The newbie gift's own children, found by their paths when the form is initialised; a template that lacks
/// one fails the initialisation, naming it.
class UI_RookieGiftComponent : public GiftPopup {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::Text> Text_RookieMoney, Text_RookieJintiao, Text_rookiejintiao, Text_rookiemoney;
  Engine::Handle<Engine::SceneObject> Content, RookieWindow;
};

/// The newbie gift: gold bars and money for two videos, offered until it is taken.
class UI_RookieGift final : public UI_RookieGiftComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_RookieGift/prefab/UI_RookieGift.prefab";
  enum class Type { Rookie = 1 };

  struct UIRookieGiftDto {
    Halvora::Money _profitSpeed;
  };

  static inline UI_RookieGift* inst = nullptr;

  void FreeRookie() { WatchVideo(); }
  void GetRookie();
  /// What the gift holds while it is open.
  const Halvora::Money& RookieMoney() const { return m_Money; }
  const Halvora::Coin& RookieCoin() const { return m_Coin; }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnDestroy() override;
  Keys SaveKeys() const override { return {"RookieGiftFreeTimes", "RookieGiftFree"}; }
  void ShowWindow() override;
  void DrawAllPips() override;

  UIRookieGiftDto dataDto;
};
