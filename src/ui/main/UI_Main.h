#pragma once

#include <any>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "foundation/amounts/Coin.h"
#include "foundation/amounts/Money.h"
#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/Signal.h"
#include "platform/engine/tween/Sequence.h"
#include "simulation/game/IGameMainUI.h"
#include "ui/main/UI_MainComponent.h"

namespace Engine {
class Button;
}
namespace Orvel::Components {
class RollingMoney;
}
namespace Halvora {
class IslandData;
}

/// The tab the HUD shows; it is always the main one.
enum class UIType { UI_Main = 0, UI_Task = 1, UI_Card = 2, UI_Shop = 3, UI_Magic = 4 };

/// The HUD over the island: the money with its income rate, the gold bars, the buttons that open the other
/// screens, the boosts and the random award, and the icons that fly granted amounts into the counters. It is
/// the island game's view of the interface, and there is one of it, `inst`, for as long as the island is
/// played.
///
/// A grant is in the records, and asked to be written, the moment it is made; its icons then fly, and the
/// counters show it once they have landed. An island upgrade meanwhile finds it in the island it upgrades.
class UI_Main final : public UI_MainComponent, public Halvora::Game::IGameMainUI {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Main/prefab/UI_Main.prefab";

  struct UIMainDto {
    Halvora::Game::ShopGame* game = nullptr;
    Halvora::IslandData* islandData = nullptr;
  };

  static inline UI_Main* inst = nullptr;
  static inline const Engine::Color DoubleProfitColorNormal{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1};
  static inline const Engine::Color DoubleProfitColor{1, 222 / 255.0f, 1 / 255.0f, 1};
  /// Free visitor turbos before videos are asked for.
  static inline int SolicitVisitSpeedUpFreeTimes = 0;

  /// How the screens that the HUD opens receive their open arguments: each screen sets its maker when it is
  /// registered. A screen without a maker is opened without an argument; one whose template is missing is
  /// only logged.
  using OpenArgument =
      std::function<std::any(Halvora::Game::ShopGame& game, Halvora::IslandData& islandData)>;
  static inline std::map<std::string, OpenArgument, std::less<>> openArguments;
  /// The shop detail screen's argument: the open shops and the index of the one to show, or -1.
  static inline std::function<std::any(const std::vector<Halvora::Game::Shop*>& shops, int showIndex)>
      shopDetailArgument;
  /// The unlock confirmation's argument.
  static inline std::function<std::any(Halvora::Game::ShopGame&, Halvora::ShopFieldData&,
                                       std::function<void(bool)>)>
      unlockArgument;
  /// The store's argument that opens it on a tab: 0 money, 1 gold bars.
  static inline std::function<std::any(int tabId)> storeTabArgument;
  /// Grants the daily gift, two gold bars and `money`, and shows it in the reward popup. Without it the HUD
  /// grants the gift itself.
  static inline std::function<void(const Halvora::Money& money)> dailyReward;
  /// The award popup's argument: gold bars or money, and the amount.
  enum class AwardType { money = 0, jintiao = 1 };
  static inline std::function<std::any(AwardType type, const Halvora::Money& money)> awardArgument;
  /// Shows the offline earnings: refreshes the open popup or opens it. Without one the earnings are credited
  /// at once.
  static inline std::function<void(Engine::TimeSpan, const Halvora::Money&, Halvora::Game::ShopGame&)>
      offlineProfitPopup;

  // What the island game asks.
  void UpdateMoney(const Halvora::Money& money) override;
  void ShowShopDetail(Halvora::Game::Shop& shop, const std::vector<Halvora::Game::Shop*>& shops) override;
  void ShowOfflineProfit(Engine::TimeSpan time, const Halvora::Money& profit) override;
  void ConfirmUnlockShop(Halvora::Game::ShopGame& game, Halvora::ShopFieldData& data,
                         std::function<void(bool)> result) override;

  UIType CurrentTab() const { return uIType; }
  Halvora::Game::ShopGame* Game() const { return m_Game; }

  // The buttons' openers.
  void OpenSetting();
  void OpenQuanchangchuxiao();
  void OpenChaojijingjiren();
  void OpenTask();
  void OpenCard();
  void OpenShop();
  void OpenAddMoney();
  void OpenAddJintiao();
  void OpenMagic();
  void OpenMap();
  void OpenGift();
  void OpenShopInfo();
  void PlayDailyGiftVideo();
  void OnProfitSpeedClick();
  void OpenDaoyu();
  void HideMainIcon(bool flag);

  // Grants: the amount is owned at once; icons fly from `from` into the counter, which shows it as they land.
  void AddMoney(const Halvora::Money& m, Engine::SceneObject& from);
  void AddCoin(int num, Engine::SceneObject* from);
  void AddCoin(const Halvora::Coin& c, Engine::SceneObject& from);
  /// Credits the amount now; shows it rising from `tf` when given, and in the counter `delay` + 0.5 s from
  /// now.
  void DelayMoney(const Halvora::Money& money, float delay, Engine::SceneObject* tf);
  void MoneyShow(const Halvora::Money& money, Engine::SceneObject& tf, float delay);
  void Delayjintiao(const Halvora::Coin& coin, float delay);
  /// Credit the amount to the island, or the gold bars to the player, `delay` + 0.5 s from now.
  void DelayAddMoney(const Halvora::Money& money, float delay);
  void DelayAddjintiao(const Halvora::Coin& coin, float delay);
  /// Takes `count` icons from `pool` at `from` and starts their flights with steps growing from `firstStep`;
  /// returns the credit delay for that burst.
  static float LaunchIcons(UIPools& pool, const Engine::SceneObject& from, int count,
                           float firstStep = 0.025f);
  /// Flies gold-bar icons from `from` for gold bars already owned, and returns when the last lands; without
  /// `from` nothing flies.
  float ShowCoin(Engine::SceneObject* from);
  /// Flies money icons from `from` and shows the amount rising, for money already owned; returns when the
  /// last lands.
  float ShowMoney(const Halvora::Money& m, Engine::SceneObject& from);
  /// Keeps an amount about to be owned out of the counters until `ShowHeld`, or until the popup of that asset
  /// that is to show it is neither open nor loading. Call it before the amount is credited.
  int Hold(const Halvora::Money& money, int coin, std::string popup);
  /// Shows the held amount in the counters `delay` + 0.5 s from now.
  void ShowHeld(int id, float delay);
  void AnimationDouzi(int magicBean);

  // Boosts and the random award.
  void SolicitVisitorSpeedUp();
  void StartAutoSolicitVisitor();
  void OpenRandomAward(Engine::SceneObject& tf);
  void QiqiuGo();
  void QiqiuBack();
  void SpuerManager();
  /// What a roll from 0 to 100 on the random award wins: money at once, or the award popup of a type.
  enum class AwardOutcome { DirectMoney, GoldBarAward, MoneyAward };
  static AwardOutcome RandomAwardOutcome(int roll);
  bool IsOpenAward() const { return isOpenAward; }
  void SetOpenAward(bool open) { isOpenAward = open; }
  /// The random award's timer runs: its balloon has finished its crossing.
  bool IsCD() const { return isCD; }

  void Declare(Engine::Fields& fields) override;

  Engine::Handle<Engine::Button> btnDoubleProfit, btnSolicitVisitorSpeedUp, btnManager;

 private:
  /// A grant owned but not yet shown in the counters; its money belongs to the island of that level.
  struct Unshown {
    int id = 0;
    Halvora::Money money;
    int coin = 0;
    int islandLevel = 0;
    /// While it is not empty, the grant waits for that popup to show it.
    std::string popup;
  };

  void OnInit(const Framework::UserData& userData) override;
  /// Icons in flight keep drawing above the screen they left.
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;
  void OnOpen(const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnDestroy() override;
  void Bind(Halvora::Game::ShopGame& game);
  void OnCoinChanged();
  void ShowProfitSpeed(Halvora::Money amount);
  void UpdateDoubleProfitState(bool active);
  void OnRandomAwardEnded();
  /// Opens the screen with its registered argument.
  void Open(std::string_view assetPath, std::string_view group);
  void Open(std::string_view assetPath, std::string_view group, std::any argument);
  /// Whether the screen's template is in this build; a missing one is logged.
  static bool Available(std::string_view assetPath);
  void Grant(Unshown grant, float delay);
  /// What the counters show: the balances less the grants whose icons are still flying.
  Halvora::Money ShownMoney() const;
  int ShownCoin() const;
  void ShowCounters();
  void ShowHeldOfClosedPopups();
  Engine::Routine BeanOverlay(int count);
  // Routines kept for badges to come; nothing starts them. The last four only write a line every second.
  Engine::Routine InitBubble();
  Engine::Routine InitShining();
  Engine::Routine ManagerCanUpgrade();
  Engine::Routine CardCanUpgrade();
  Engine::Routine TaskCanComplete();
  Engine::Routine MagicCanUpgrade();
  Engine::Routine FreeShop();

  Engine::Handle<Engine::SceneObject> _objBtnDailyGift, _objDoubleProfit;
  UIType uIType = UIType::UI_Main;
  UIMainDto dto;
  Halvora::IslandData* islandData = nullptr;
  Engine::Sequence moneySequence, jintiaoSequence;
  int profitClickCount = 0;
  Engine::Handle<Orvel::Components::RollingMoney> m_RollingMoney, m_RollingSpeed;
  Engine::Handle<Engine::SceneObject> qiqiu;
  bool isOpenAward = false, isCD = true;
  float awardCD = 0;
  float oldJintiao = 0;
  Engine::Tween m_QiqiuTween;

  Halvora::Game::ShopGame* m_Game = nullptr;
  std::vector<Engine::Connection> m_Connections;
  std::vector<Unshown> m_Unshown;
  int m_LastGrantId = 0;
};
