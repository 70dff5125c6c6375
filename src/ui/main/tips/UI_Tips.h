#pragma once

#include "foundation/amounts/Money.h"
#include "platform/engine/host/TimeSpan.h"
#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

namespace Engine {
class Text;
}
namespace Halvora::Game {
class ShopGame;
}

/// Finds the offline popup's children by their paths.
class UI_TipsComponent : public UGui {
 protected:
  void OnInit(const Framework::UserData& userData) override;

  Engine::Handle<Engine::Text> GuajiTime, Text_unguajijintiao, Text_guajijintiao, Text_X3;
  Engine::Handle<Engine::SceneObject> money, btn_guajiJintiao, AniPos, btn_unguajiJintiao, window;
};

/// The money earned while the player was away: taken once by closing, twice for a video, three times for
/// 25 gold bars. Until one of the three is chosen the island game counts the absence as untaken, so that
/// leaving with the popup open loses none of it.
class UI_Tips final : public UI_TipsComponent {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Tips/prefab/UI_Tips.prefab";

  enum class UI_Tips_Type { cuxiao = 0, guaji = 1 };

  struct UITipsDto {
    Engine::TimeSpan _time;
    Halvora::Money _profit;
    Halvora::Game::ShopGame* _game = nullptr;
  };

  /// Stays set after the form closes; ask the form whether it is open.
  static inline UI_Tips* inst = nullptr;

  /// A new offer while the popup is open. The gold-bar buttons stay as they were.
  void ResetGuaji(Engine::TimeSpan time, const Halvora::Money& profit);
  /// Takes the earnings once and closes.
  void CloseUI() override;
  void GuajiVideo();
  void OpenJintiaoWindow();
  void CloseJintiaoWindow();
  void GuajiJintiao();
  void AddMoney(int num);

  const UITipsDto& Offer() const { return dataDto; }
  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnClose(const Framework::UserData& userData) override;
  void OnDestroy() override;
  void ShowOffer();
  void CloseForm();

  UITipsDto dataDto;
};
