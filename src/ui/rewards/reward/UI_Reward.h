#pragma once

#include <optional>
#include <string>

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

namespace Engine {
class Image;
class Sprite;
class SpriteAtlas;
class Text;
}  // namespace Engine

/// The popup that shows a reward and grants it when the player confirms: money and gold bars fly from the
/// confirm button, boxes go to the box count, a turbo starts the airship's. Closed by a close-all it grants
/// nothing.
class UI_Reward final : public UGui {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Reward/UI_Reward.prefab";

  /// The values are fixed: the random offer indexes its icons by them and reports their names.
  enum class RewardType { TurboManager = 0, Card = 1, Coin = 2, Money = 3, Daily = 4, CoinAndMoney = 5 };

  struct RewardContent {
    RewardType rewardType = RewardType::Coin;
    /// None shows the localised "reward.title".
    std::optional<std::string> title;
    Halvora::Money money;
    /// Gold bars, or treasure boxes for `Card`.
    int num = 0;
    std::string desc;
    /// None shows the type's own icon.
    const Engine::Sprite* sprite = nullptr;
  };

  /// Grants the reward, then closes.
  void CloseUI() override;

  void Declare(Engine::Fields& fields) override;

 private:
  void OnOpen(const Framework::UserData& userData) override;
  void Render();

  Engine::Handle<Engine::Image> _image;
  Engine::Handle<Engine::Text> _title, _desc, _textCoinDaily, _textMoneyDaily;
  Engine::Handle<Engine::SceneObject> _btnConfirm, _objSingle, _objDaily;
  std::optional<RewardContent> data;
};
