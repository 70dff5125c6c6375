#pragma once

#include <optional>
#include <vector>

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Signal.h"
#include "simulation/game/IGameMainUI.h"
#include "ui/core/UGui.h"
#include "ui/core/flights/UIPools.h"

namespace Engine {
class Text;
}
namespace Orvel::Components {
class RollingMoney;
}
namespace Halvora {
class Coin;
class IslandData;
}  // namespace Halvora

/// The HUD over the island: the island's money (rolling), the gold bars and the income rate (doubled while
/// double profit runs). It answers the island game's calls.
class UI_Main final : public UGui, public Halvora::Game::IGameMainUI {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Main/prefab/UI_Main.prefab";

  struct UIMainDto {
    Halvora::Game::ShopGame* game = nullptr;
    Halvora::IslandData* islandData = nullptr;
  };

  static inline UI_Main* inst = nullptr;

  void UpdateMoney(const Halvora::Money& money) override;
  void ShowShopDetail(Halvora::Game::Shop& shop, const std::vector<Halvora::Game::Shop*>& shops) override;
  void ShowOfflineProfit(Engine::TimeSpan time, const Halvora::Money& profit) override;
  void ConfirmUnlockShop(Halvora::Game::ShopGame& game, Halvora::ShopFieldData& data,
                         std::function<void(bool)> result) override;

  // Grants that the reward screens use: icons fly from a screen into the counters, and the amount is credited
  // `delay` + 0.5 s later, whether or not an icon could be shown.
  Engine::Handle<UIPools> MoneyUIPools, JintiaoUIPools, BoxUIPools;
  void DelayMoney(const Halvora::Money& money, float delay, Engine::SceneObject* from);
  void Delayjintiao(const Halvora::Coin& coin, float delay);
  void AddMoney(const Halvora::Money& money, Engine::SceneObject& from);
  void AddCoin(int num, Engine::SceneObject& from);

  /// The random award: set while one is being claimed, so that the next is not counted down.
  bool isOpenAward = false;
  /// Set while the next award is being counted down; clear while one is on screen.
  bool isCD = true;
  float awardCD = 0;
  /// The tap on the random award: direct money, or the award popup with gold bars or money.
  void OpenRandomAward(Engine::SceneObject& tf);

  // Openers of the reward and store screens.
  void OpenShop();
  void OpenAddMoney();
  void OpenAddJintiao();
  void OpenTask();
  void OpenGift();
  void OpenQuanchangchuxiao();
  /// Two gold bars and 15 minutes of income for a video, once a local day, through the reward popup.
  void PlayDailyGiftVideo();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnInit(const Framework::UserData& userData) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnClose(const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy() override;
  void Bind(Halvora::Game::ShopGame& game);
  void ShowCoin();
  void ShowProfitSpeed();

  Engine::Handle<Engine::Text> m_MoneyText, m_CoinText, m_ProfitText;
  Engine::Handle<Orvel::Components::RollingMoney> m_RollingMoney;
  Engine::Handle<Engine::SceneObject> m_MoneyTarget, m_JintiaoTarget, m_BoxTarget, RandomAward,
      _objBtnDailyGift;
  Halvora::Game::ShopGame* m_Game = nullptr;
  std::vector<Engine::Connection> m_Connections;
};
