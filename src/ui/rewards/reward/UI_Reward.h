#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

/// The popup that shows a reward. A reward that was paid for is granted by `Deal` before the popup opens, so
/// it stands however the popup closes; the popup's icons then only show it. A reward opened without `Deal`
/// is granted when the player confirms, and closing it through the form manager grants nothing.
class UI_Reward : public UGui {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Reward/UI_Reward.prefab";

  /// Fixed values: the random reward offer indexes its icons by them.
  enum class RewardType { TurboManager = 0, Card = 1, Coin = 2, Money = 3, Daily = 4, CoinAndMoney = 5 };

  /// The open argument, handed over as a shared pointer. Which of `money` and `num` counts follows from the
  /// type.
  struct RewardContent {
    RewardType rewardType = RewardType::Coin;
    /// Empty means the localised "reward.title"; an empty text shows no title.
    std::optional<std::string> title;
    Halvora::Money money;
    int num = 0;
    std::string desc;
    /// Null means the type's own icon.
    const Engine::Sprite* sprite = nullptr;
    /// Set by `Deal`: the reward is owned already, and the HUD's counters wait for the popup to show it.
    bool granted = false;
    int heldInHud = 0;
  };

  static const std::map<RewardType, std::string>& spriteNames();

  /// Whether the popup can be opened; a deal asks before it takes its price, and makes none when it cannot.
  static bool Ready();
  /// Puts the reward in the records and asks for them to be written, then opens the popup to show it.
  static void Deal(RewardContent reward);
  /// The records' part of a grant: owned at once, its icons and counters aside.
  static void Credit(const RewardContent& reward);

  /// Flies the reward's icons into the counters, granting it first unless it is owned already; then closes.
  void CloseUI() override;
  void Declare(Engine::Fields& fields) override;

 private:
  void OnOpen(const Framework::UserData& userData) override;
  void Render();
  void Show(const RewardContent& reward);
  /// Whether the reward goes to that counter: gold bars (`Coin`) or money (`Money`).
  static bool Shows(const RewardContent& reward, RewardType counter);

  Engine::Handle<Engine::Image> _image;
  Engine::Handle<Engine::Text> _title, _desc, _textCoinDaily, _textMoneyDaily;
  Engine::Handle<Engine::SceneObject> _btnConfirm, _objSingle, _objDaily;
  std::shared_ptr<RewardContent> data;
  /// The grant of this opening has been made.
  bool m_Granted = false;
};
