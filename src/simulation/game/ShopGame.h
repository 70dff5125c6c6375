#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "foundation/amounts/Currency.h"
#include "foundation/amounts/Money.h"
#include "foundation/time/LogicTimeDownCounter.h"
#include "platform/engine/host/DateTime.h"
#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/Signal.h"
#include "platform/framework/entity/EntityBehaviour.h"
#include "platform/framework/state/StateMachine.h"
#include "simulation/game/IGameMainUI.h"
#include "simulation/game/ShopGameEvents.h"
#include "simulation/game/VisitorSolicitController.h"
#include "simulation/map/IslandMap.h"
#include "simulation/schedule/ScheduleManager.h"

class DRCharactor;
class TouchCamera;
class SceneButton;

namespace Engine {
class FormBehaviour;
struct RayHit;
class SceneObject;
}  // namespace Engine

namespace Halvora {
class CardAdditionCalculator;
class Coin;
class IslandData;
class MagicStoreKeeperDataCollection;
class PlayerData;
class ShopFieldData;
}  // namespace Halvora

namespace Halvora::Game {

class Building;
class MortgageManager;
class Shop;
class ShopField;
class Visitor;

/// The island game: one per entry into play, reached as `ShopGame::CurrentGame`. It builds the island's
/// entities from the player record, runs play, keeps the books and hands taps to scene buttons. It survives
/// prestige, which rebuilds the island in place.
class ShopGame {
 public:
  enum class GameState { Init = 0, Play = 1, Pause = 2, Reload = 3, ShutDown = 4 };
  enum FsmEventId { SolicitVisitorEvent = 0 };

  // The island's events, by the names that listeners know them by.
  using ShopGameEventId = Game::ShopGameEventId;
  using ShopGameEventArgs = Game::ShopGameEventArgs;
  using MoneyChangedEventArgs = Game::MoneyChangedEventArgs;
  using UpgradeCounterEventArgs = Game::UpgradeCounterEventArgs;
  using UnlockCounterEventArgs = Game::UnlockCounterEventArgs;
  using UnlockDirectorEventArgs = Game::UnlockDirectorEventArgs;
  using UpgradeManagerEventArgs = Game::UpgradeManagerEventArgs;
  using PrestigeEventArgs = Game::PrestigeEventArgs;
  using SolicitVisitorEventArgs = Game::SolicitVisitorEventArgs;
  using ShopGameEventUrgentOrder = Game::ShopGameEventUrgentOrder;
  using ShopGameEventProfitSpeedChanged = Game::ShopGameEventProfitSpeedChanged;
  using ShopGameEventReputationChanged = Game::ShopGameEventReputationChanged;
  using ShopGameEventCommodityResearch = Game::ShopGameEventCommodityResearch;
  using DoubleProfitEventArgs = Game::DoubleProfitEventArgs;

  struct GameFunctionSwitch {
    /// While false no shop shows its upgrade arrow.
    bool ShopUpgradeFlag = true;
  };
  static constexpr int SlotCount = 8;

  /// Null outside play.
  static inline ShopGame* CurrentGame = nullptr;

  /// The game scene must be loaded: the Init state looks for its map at once.
  explicit ShopGame(std::shared_ptr<PlayerData> playerData);
  ~ShopGame();
  ShopGame(const ShopGame&) = delete;
  ShopGame& operator=(const ShopGame&) = delete;

  void Start();
  /// At quit: stops the machine and stores the leave time.
  void ShutDown();
  void OnStart();
  void OnReload();
  void Update(float elapseSeconds);

  // What the island holds.
  IslandData& islandData() const;
  PlayerData& Player() const { return *playerData; }
  Money& GetMoney() const;
  Coin& GetCoin() const;
  IslandMap* Map() const { return map.Get(); }
  MortgageManager* Manager() const;
  TouchCamera* touchCamera() const;
  GameState State() const { return m_State; }
  void SetState(GameState state) { m_State = state; }
  int IslandId() const { return m_IslandId; }
  VisitorSolicitController& visitorSolicitController() { return m_VisitorSolicitController; }
  ScheduleManager& scheduleManager() { return m_ScheduleManager; }
  MagicStoreKeeperDataCollection* magicStoreKeeperDataCollection() const { return m_Keepers; }
  const CardAdditionCalculator* CardAddition() const;
  GameFunctionSwitch funcSwitch;
  IGameMainUI* uiMain() const;
  void SetMainUI(IGameMainUI* ui);

  Shop* GetShopByIndex(int index) const;
  /// The open shops in slot order.
  std::vector<Shop*> ShopList() const;
  /// The locked plot in the lowest slot.
  ShopField* GetShopField() const;
  Shop* GetRandomShop() const;
  Building* BuildingAt(int index) const;
  int ShopCount() const;
  int VisitorCount() const;
  /// Everything shown since the last reset, in show order.
  int LoadedEntityCount() const { return static_cast<int>(m_LoadedEntities.size()); }
  bool Inited() const { return initState == 2; }
  /// True marks the island as built, false as to be built again.
  void Inited(bool inited) { initState = inited ? 2 : 0; }
  Engine::SceneObject* Entrance() const;

  std::optional<IslandMap::Path> FindPath(IslandMap::Point from, IslandMap::Point to, Entity* entity,
                                          std::vector<IslandMap::MapNodeType> mapNodeTypes);
  /// From the node's cell, over every kind but walls unless kinds are given.
  std::optional<IslandMap::Path> FindPath(Entity* entity, const IslandMap::MapNode& fromNode,
                                          IslandMap::Point to);
  std::optional<IslandMap::Path> FindPath(Entity* entity, const IslandMap::MapNode& fromNode,
                                          IslandMap::Point to,
                                          std::vector<IslandMap::MapNodeType> mapNodeTypes);
  /// Logs a warning and answers nothing when the exit cannot be reached.
  std::optional<IslandMap::Path> FindLeavePath(Visitor& visitor);
  void FocusShop(Shop* shop);
  /// The live visitors that stand on the cell at that point.
  std::vector<Visitor*> FindMapNodeVisitors(int x, int y) const;
  /// The ordering cell of that slot, or null.
  IslandMap::MapNode* FindShopNodeByIndex(int index) const;

  // Events.
  Engine::Signal<ShopGame&, const ShopGameEventArgs&> eventListener;
  /// Delivers to the listeners, then to the achievements.
  void InvokeEvent(const ShopGameEventArgs& e);

  // The books.
  /// The island's one way to spend money. Refuses an amount that is short, negative or not finite.
  bool UseMoney(const Money& m);
  /// Adds nothing for an amount that is negative or not finite.
  void AddMoney(const Money& money);
  /// Refuses a count that is short or negative.
  bool UseCoin(int coinCnt);
  const Money& ProfitSpeed() const { return profitSpeed; }
  const Money& ProductSpeed() const { return m_ProductSpeed; }
  const Money& MortgageCollectSpeed() const { return m_CollectSpeed; }
  void UpdateShopProductSpeed();
  void UpdateCollectSpeed();
  Money GetShopSumPrice() const;
  bool ProfitDouble() const { return m_ProfitDouble; }
  const Orvel::Time::LogicTimeDownCounter& ProfitDoubleTimeCounter() const {
    return m_ProfitDoubleTimeCounter;
  }
  void AddProfitDoubleTime(float duration);
  /// Keeps the time left of the double profit and the visitor rush in the settings, so that the next start
  /// resumes them; nothing before this run has resumed the ones it found.
  void SaveBoosts() const;
  Engine::TimeSpan PromotionLeftTime() const;
  void AddPromotionTime();
  /// Offers the earnings of the time away; the absence stays untaken until `OfflineProfitTaken`. While a
  /// video plays the offer waits until the video has answered, and then holds the absence up to this call.
  void ShowOfflineProfit();
  /// The HUD granted the offer it was shown.
  void OfflineProfitTaken() { m_UntakenSince = {}; }
  /// Stores now, or while an offer is untaken the leave time it was measured from, so that the next offer
  /// holds that absence and the time since. Play while the clock read behind counts as time not away.
  void SaveLeaveTime();
  void OnShutDown() { SaveLeaveTime(); }
  bool CanShopUnlock(int shopIndex) const;
  bool UnlockShop(int index, CurrencyType currencyType);
  void ConfirmCoinUnlockShop(ShopFieldData& data);
  /// Prestige: returns the beans banked; the island is rebuilt on the next frames.
  int Upgrade();
  bool UnlockMagicStoreKeeper(int storeKeeperId);
  bool UpgradeMagicStoreKeeper(int storeKeeperId);
  int Reputation() const;
  bool UseReputation(int val);

  // Visitors and taps.
  /// The live visitors by entity id.
  const std::map<int, Engine::Handle<Visitor>>& Visitors() const { return visitors; }
  /// Shows one visitor at the entry, with a character drawn at random.
  void CreateVisitor();
  /// The entrance tap: a visitor in play, and the SolicitVisitor event always.
  void SolicitVisitor();
  /// The queue tap: hurries the first unpaid visitor of that slot's queue.
  bool UrgentShopOrder(int shopIndex);
  /// When false, only `AvailableButtons` answer taps.
  bool IgnoreAvailableButtonCheck = true;
  std::vector<SceneButton*> AvailableButtons;
  void OnPicked(const Engine::RayHit& hit);
  /// A tap on the button, with no check of the tutorial's list or the camera.
  void OnClickSceneButton(SceneButton& button);

  // Used by the states.
  void Init();
  void Reset();
  void SetupMap(IslandMap& islandMap);
  void SetTouchCamera(TouchCamera& camera);
  void FireFsmEvent(int eventId);

 private:
  friend class ShopGameStateInit;
  friend class ShopGameStatePlay;

  void OnShowEntitySuccess(int id, Framework::EntityBehaviour* logic);
  void OnHideEntityComplete(int id, const std::string& group);
  void OnShopInit(Shop& shop);
  void OnMapEvent(const IslandMap::MapEventArgs& args);
  void UpdateProfitSpeed();
  void ResumeBoosts();
  void OfferAfterVideo();
  /// The earnings of the absence from `left` to `until`, offered on the HUD when it is long enough.
  void OfferAbsence(Engine::DateTime left, Engine::DateTime until);
  void AwaitEntity(int id) { loadEntities[id] = false; }

  Framework::StateMachine<ShopGame> fsm;
  Engine::Handle<IslandMap> map;
  int initState = 0;
  std::shared_ptr<PlayerData> playerData;
  int m_IslandId = 1;
  Money profitSpeed;
  bool m_ProfitDouble = false;
  bool m_BoostsResumed = false;
  Money m_ProductSpeed;
  Money m_CollectSpeed;
  Orvel::Time::LogicTimeDownCounter m_ProfitDoubleTimeCounter{0};
  std::map<int, bool> loadEntities;
  std::vector<Engine::Handle<Framework::EntityBehaviour>> m_LoadedEntities;
  std::map<int, Engine::Handle<Visitor>> visitors;
  Engine::Handle<TouchCamera> m_TouchCamera;
  std::map<int, Engine::Handle<Shop>> shops;
  std::array<Engine::Handle<Building>, SlotCount> IndexBuildings;
  Engine::Handle<MortgageManager> m_Manager;
  GameState m_State = GameState::Init;
  ScheduleManager m_ScheduleManager;
  MagicStoreKeeperDataCollection* m_Keepers = nullptr;
  std::vector<const DRCharactor*> DRCharactors;
  VisitorSolicitController m_VisitorSolicitController;
  IGameMainUI* m_UiMain = nullptr;
  Engine::Handle<Engine::SceneBehaviour> m_UiMainForm;
  /// The absence whose earnings have not been granted yet.
  /// The leave time of the absence whose earnings are untaken; 0 when there is none.
  Engine::DateTime m_UntakenSince;
  /// A return while a video played: the offer waits for the video's answer.
  bool m_OfferAfterVideo = false;
  Engine::DateTime m_ReturnedAt;
  /// Seconds of play while the clock has read behind the present, which stands still meanwhile: the island
  /// earned them, so the leave time lies that much after the present.
  double m_PlayedBehindClock = 0;
  std::vector<Engine::Connection> m_Connections;
  Engine::Connection m_MapConnection, m_PickConnection;
};

}  // namespace Halvora::Game
