#pragma once

#include "ui/rewards/gifts/GiftPopup.h"

class UITimeCountDown;

/// The time gifts' own children, found by their paths when the form is initialised; a template that lacks one
/// fails the initialisation, naming it.
class UI_TimeGiftComponent : public GiftPopup {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::Text> Text_TimeBox, Text_TimeMoney, Text_TimeJintiao, Text_timebox, Text_timejintiao,
      Text_timemoney;
  Engine::Handle<UITimeCountDown> Text_Countdown;
  Engine::Handle<Engine::SceneObject> TimeWindow;
  /// One pip list for each of the three gifts.
  Engine::Handle<Engine::SceneObject> ScrollView[3], Pips[3];
};

/// The three time-limited gifts that follow the newbie gift, each with treasure boxes beside its gold bars
/// and money, and the new-user countdown over them.
class UI_TimeGift final : public UI_TimeGiftComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_TimeGift/prefab/UI_TimeGift.prefab";
  /// The offer row's type; its name forms the saved keys.
  enum class Type { Time1 = 2, Time2 = 3, Time3 = 4 };

  struct UITimeGiftDto {
    Type type = Type::Time1;
    Halvora::Money _profitSpeed;
  };

  static inline UI_TimeGift* inst = nullptr;
  static const char* TypeName(Type type);

  void FreeTime() { WatchVideo(); }
  void GetTime();
  /// What the gift holds while it is open.
  const Halvora::Money& TimeMoney() const { return m_Money; }
  const Halvora::Coin& TimeCoin() const { return m_Coin; }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnDestroy() override;
  Keys SaveKeys() const override;
  void ShowWindow() override;
  void DrawAllPips() override;

  UITimeGiftDto dataDto;
  int TimeBox = 0;
};
