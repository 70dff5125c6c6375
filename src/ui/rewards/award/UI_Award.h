#pragma once

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

namespace Engine {
class Text;
}

enum class UI_Award_Type { money = 0, jintiao = 1 };

/// The children of the award popup that its logic fills.
class UI_AwardComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::SceneObject> window, Jintiao, Money, AniPos;
  Engine::Handle<Engine::Text> JintiaoOld, JintiaoNew, MoneyOld, MoneyNew;
};

/// What a tap on the HUD's random-award airship may win: one gold bar or an amount of money, which a video
/// raises to four gold bars or ten times the money. Closing it grants the plain award.
class UI_Award final : public UI_AwardComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Award/prefab/UI_Award.prefab";
  static constexpr int VideoGoldBars = 4;
  static constexpr int VideoMoneyFactor = 10;

  struct UIAwardDto {
    UI_Award_Type _type = UI_Award_Type::money;
    Halvora::Money money;
  };

  static inline UI_Award* inst = nullptr;

  void AwardVideo();
  void Close() { CloseUI(); }
  /// Grants the plain award and closes.
  void CloseUI() override;

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnDestroy() override;
  /// `factor` gold bars, or the money that many times.
  void Grant(int goldBars, double moneyFactor);
  /// Closes without a hook. The HUD's claim flag is kept only while the airship is still on its way: once its
  /// flight is over the next award is being counted down, and a late close must not stop that.
  void Finish();

  UIAwardDto dataDto;
  bool m_Closing = false;
};
