/*
 * Runs the game of one island: it keeps the shown shops, fields, visitors and ship in step with
 * the map and the saved island data, and passes events on to listeners and achievements. `Init`
 * requests the entities, and `OnShowEntitySuccess` files them as they arrive; once the awaited
 * ones are all there, `initState` goes from 1 to 2. `Reset` empties the books and sets it back to
 * 0, so that `Init` can run again. `SetupMap` has to come before `Init`, `Reset` and the path
 * searches, which use the map directly.
 */
#include "simulation/game/ShopGame.h"

#include <algorithm>

#include "foundation/records/IslandData.h"
#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRCharactor.h"
#include "foundation/tables/Tables.h"
#include "foundation/util/EntityExtension.h"
#include "platform/engine/host/Random.h"
#include "platform/engine/input/BoxCollider.h"
#include "platform/engine/input/PanZoomCamera.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/entity/EntityManager.h"
#include "platform/framework/state/StateMachineManager.h"
#include "progression/achievements/AchievementComponent.h"
#include "progression/cards/CardComponent.h"
#include "progression/keepers/MagicStoreKeeperCompoment.h"
#include "simulation/buttons/SceneButton.h"
#include "simulation/buttons/SceneButtonQueue.h"
#include "simulation/camera/TouchCamera.h"
#include "simulation/game/ShopGameStates.h"
#include "simulation/ship/MortgageManager.h"
#include "simulation/shop/Shop.h"
#include "simulation/shop/ShopField.h"
#include "simulation/visitor/Visitor.h"
#include "ui/core/widgets/UIButtonCurrencyEnoughState.h"

namespace Halvora::Game {

using Framework::FrameworkLog;
using MapNodeType = IslandMap::MapNodeType;

ShopGameEventArgs::ShopGameEventArgs(ShopGame& game) : game(&game), IslandId(game.IslandId()) {}

// `value` is the number of levels gained: a manager now at 5 that came from 3 gives 2. The event
// therefore has to be made after the level has changed.
UpgradeManagerEventArgs::UpgradeManagerEventArgs(ShopGame& game, MortgageManager& manager, int fromLevel)
    : ShopGameEventOf(game), value(manager.Level() - fromLevel), manager(manager) {}

ShopGame::ShopGame(std::shared_ptr<PlayerData> data) : playerData(std::move(data)) {
  // Only pointers to the rows are kept, so the table must stay loaded for as long as visitors are
  // drawn from it.
  for (const DRCharactor& row : GameEntry::DataTable().GetDataTable<DRCharactor>()->Rows()) {
    DRCharactors.push_back(&row);
  }
  m_IslandId = IslandData::FirstIslandId;
  fsm = GameEntry::Fsm().Create<ShopGameStateInit, ShopGameStatePlay, ShopGameStateReload>(*this, "ShopGame");
  m_VisitorSolicitController.SetGame(*this);
  // The flag drops before the event goes out, so the game's own state already agrees with what the
  // listeners are told.
  m_Connections.push_back(m_ProfitDoubleTimeCounter.bellListener.Connect([this] {
    m_ProfitDouble = false;
    InvokeEvent(DoubleProfitEventArgs(false, *this));
  }));
  auto& events = GameEntry::Event();
  m_Connections.push_back(events.Subscribe<Framework::ShowEntitySuccessEventArgs>(
      [this](const auto& e) { OnShowEntitySuccess(e.EntityId, e.Logic.Get()); }));
  m_Connections.push_back(events.Subscribe<Framework::HideEntityCompleteEventArgs>(
      [this](const auto& e) { OnHideEntityComplete(e.EntityId, e.GroupName); }));
  m_Keepers = GameEntry::MagicStoreKeeper().GetIslandMagicStoreKeeperCollection(m_IslandId);
  if (m_Keepers) {
    for (const auto& keeper : m_Keepers->GetList()) {
      m_Connections.push_back(keeper->OnLevelUp.Connect([this](MagicStoreKeeperData&, int) {
        // The collection is brought up to date first, because the event carries its total.
        m_Keepers->Update();
        InvokeEvent(PrestigeEventArgs(*this, m_Keepers->TotalAddition()));
        UpdateShopProductSpeed();
      }));
    }
  }
  UpdateShopProductSpeed();
  UpdateCollectSpeed();
  // The absence before this start is offered at the first entry into play.
  m_UntakenSince = islandData().leftAt;
  CurrentGame = this;
  // The function captures nothing and looks up `CurrentGame` on each call, so it can outlive this
  // game and then gives null or the money of the next one.
  UIButtonCurrencyEnoughState::IslandMoney = [] { return CurrentGame ? &CurrentGame->GetMoney() : nullptr; };
}

ShopGame::~ShopGame() {
  // Another game may have taken over `CurrentGame` by now, and the end of this one must not clear
  // it.
  if (CurrentGame == this) CurrentGame = nullptr;
}

void ShopGame::Start() {
  fsm.Start<ShopGameStateInit>();
}

void ShopGame::ShutDown() {
  FrameworkLog::Error("Game ShutDown");
  // The state machine ends first, so the leave time and the boosts are saved after its states are
  // done.
  fsm.Destroy();
  SaveLeaveTime();
  SaveBoosts();
  if (CurrentGame == this) CurrentGame = nullptr;
}

void ShopGame::OnStart() {
  m_State = GameState::Play;
  ResumeBoosts();
  ShowOfflineProfit();
}

// A reload only sets the state back to play. Resuming boosts and offering the offline profit
// belong to `OnStart` and are not repeated here.
void ShopGame::OnReload() {
  m_State = GameState::Play;
}

void ShopGame::Update(float elapseSeconds) {
  m_VisitorSolicitController.Update(*this, elapseSeconds);
  OfferAfterVideo();
  // Adds up play time over one unbroken stretch in which `Behind()` holds: two frames of 0.5 s
  // give 1, and the first frame without it starts again from 0.
  m_PlayedBehindClock = Engine::DateTime::Behind() ? m_PlayedBehindClock + elapseSeconds : 0;
  if (m_ProfitDoubleTimeCounter.Running()) m_ProfitDoubleTimeCounter.UpdateTime(elapseSeconds);
}

IslandData& ShopGame::islandData() const {
  // `at` throws for an island without a record instead of making an empty one.
  return playerData->islands.at(m_IslandId);
}

Money& ShopGame::GetMoney() const {
  return islandData().money;
}

Coin& ShopGame::GetCoin() const {
  return playerData->coin;
}

MortgageManager* ShopGame::Manager() const {
  return m_Manager.Get();
}

TouchCamera* ShopGame::touchCamera() const {
  return m_TouchCamera.Get();
}

const CardAdditionCalculator* ShopGame::CardAddition() const {
  return &GameEntry::Card().GetAdditionCalculator();
}

IGameMainUI* ShopGame::uiMain() const {
  // The raw pointer is handed out only while the handle to the same object is set, so the game
  // does not call a HUD that has gone.
  return m_UiMainForm ? m_UiMain : nullptr;
}

void ShopGame::SetMainUI(IGameMainUI* ui) {
  m_UiMain = ui;
  // The interface is no scene behaviour itself, so the cast goes across to the object's other
  // base. A HUD without that base leaves the handle empty, and `uiMain` then returns null.
  m_UiMainForm = dynamic_cast<Engine::SceneBehaviour*>(ui);
}

Shop* ShopGame::GetShopByIndex(int index) const {
  if (index < 0 || index >= SlotCount) return nullptr;
  // A slot holds a `Shop` or a `ShopField`; the cast gives null for a field, so a locked place
  // counts as no shop. Callers use the same null for a bad index, an empty slot and a hidden shop.
  Shop* shop = dynamic_cast<Shop*>(IndexBuildings[index].Get());
  return shop && shop->IsShown() ? shop : nullptr;
}

std::vector<Shop*> ShopGame::ShopList() const {
  std::vector<Shop*> list;
  for (int i = 0; i < SlotCount; ++i) {
    if (Shop* shop = GetShopByIndex(i)) list.push_back(shop);
  }
  return list;
}

ShopField* ShopGame::GetShopField() const {
  for (const auto& building : IndexBuildings) {
    if (auto* field = dynamic_cast<ShopField*>(building.Get()); field && field->IsShown()) return field;
  }
  return nullptr;
}

Shop* ShopGame::GetRandomShop() const {
  std::vector<Shop*> open;
  for (const auto& [id, shop] : shops) {
    if (shop && shop->IsShown()) open.push_back(shop.Get());
  }
  // The upper bound has to be exclusive: with three open shops the draw must give 0, 1 or 2.
  return open.empty() ? nullptr : open[Engine::Random::Range(0, static_cast<int>(open.size()))];
}

Building* ShopGame::BuildingAt(int index) const {
  return index >= 0 && index < SlotCount ? IndexBuildings[index].Get() : nullptr;
}

int ShopGame::ShopCount() const {
  return static_cast<int>(ShopList().size());
}

int ShopGame::VisitorCount() const {
  // Counts the entries whose handle still leads to a visitor, which can be fewer than the size of
  // the map.
  return static_cast<int>(
      std::ranges::count_if(visitors, [](const auto& entry) { return entry.second.Get(); }));
}

Engine::SceneObject* ShopGame::Entrance() const {
  return map ? map->Object().Find("entrance") : nullptr;
}

std::optional<IslandMap::Path> ShopGame::FindPath(IslandMap::Point from, IslandMap::Point to, Entity* entity,
                                                  std::vector<MapNodeType> mapNodeTypes) {
  return map->FindPath(from, to, entity, std::move(mapNodeTypes));
}

std::optional<IslandMap::Path> ShopGame::FindPath(Entity* entity, const IslandMap::MapNode& fromNode,
                                                  IslandMap::Point to) {
  return FindPath(entity, fromNode, to, {});
}

std::optional<IslandMap::Path> ShopGame::FindPath(Entity* entity, const IslandMap::MapNode& fromNode,
                                                  IslandMap::Point to,
                                                  std::vector<MapNodeType> mapNodeTypes) {
  return FindPath(fromNode.GetPoint(), to, entity, std::move(mapNodeTypes));
}

std::optional<IslandMap::Path> ShopGame::FindLeavePath(Visitor& visitor) {
  const IslandMap::Point from = visitor.CurrentMapNode()->GetPoint();
  const IslandMap::Point to = map->ExitNode()->GetPoint();
  // The visitor must be standing on a node, as its node is the start of the search. When no way is
  // found the warning is logged and the empty result is still returned, so the caller has to deal
  // with it.
  auto path = FindPath(&visitor, *visitor.CurrentMapNode(), to, {MapNodeType::Out, MapNodeType::Road});
  if (!path) {
    FrameworkLog::Warning("[Find Path Failed]from:{0} to:{1}",
                          "(" + std::to_string(from.X) + "," + std::to_string(from.Y) + ")",
                          "(" + std::to_string(to.X) + "," + std::to_string(to.Y) + ")");
  }
  return path;
}

void ShopGame::FocusShop(Shop* shop) {
  if (!shop || !shop->IsShown()) return;
  if (IGameMainUI* ui = uiMain()) ui->ShowShopDetail(*shop, ShopList());
  if (TouchCamera* camera = touchCamera()) camera->FocusShop(*shop);
}

std::vector<Visitor*> ShopGame::FindMapNodeVisitors(int x, int y) const {
  std::vector<Visitor*> found;
  for (const auto& [id, visitor] : visitors) {
    // A visitor can be between nodes and have none, so it is left out instead of being compared.
    const IslandMap::MapNode* node = visitor ? visitor->CurrentMapNode() : nullptr;
    if (node && node->X() == x && node->Y() == y) found.push_back(visitor.Get());
  }
  return found;
}

IslandMap::MapNode* ShopGame::FindShopNodeByIndex(int index) const {
  return map ? map->GetShoppingPoint(index) : nullptr;
}

void ShopGame::InvokeEvent(const ShopGameEventArgs& e) {
  // The collection rate is renewed before the event is sent, so listeners to a manager upgrade
  // find the new rate. Achievements hear of the event after the listeners.
  if (dynamic_cast<const UpgradeManagerEventArgs*>(&e)) UpdateCollectSpeed();
  eventListener.Emit(*this, e);
  if (AchievementComponent* achievements = AchievementComponent::Current()) achievements->OnEvent(*this, e);
}

void ShopGame::CreateVisitor() {
  if (!map || DRCharactors.empty() || !map->EnterMapNode()) return;
  const DRCharactor* row = DRCharactors[Engine::Random::Range(0, static_cast<int>(DRCharactors.size()))];
  VisitorData data;
  data.game = this;
  data.initMapNode = map->EnterMapNode();
  data.Data = row;
  // The visitor is not in the books yet: `OnShowEntitySuccess` adds it under its entity id once it
  // is shown.
  EntityExtension::ShowVisitor(GameEntry::Entity(), data);
}

void ShopGame::SolicitVisitor() {
  fsm.FireEvent(SolicitVisitorEvent);
  InvokeEvent(SolicitVisitorEventArgs(*this));
}

bool ShopGame::UrgentShopOrder(int shopIndex) {
  Shop* shop = GetShopByIndex(shopIndex);
  if (!shop) return false;
  Visitor* visitor = shop->FirstVisitorNotPayInQueue();
  FrameworkLog::Info("UrgentShopOrder:{0} {1}", shopIndex, visitor ? visitor->Id() : -1);
  if (!visitor) return false;
  // A visitor who has already ordered gets that order marked urgent; one who has not places a new
  // order here. If that fails, the method returns false and no event is sent.
  if (Shop::Order* order = visitor->BuyOrder()) {
    order->SetUrgent();
  } else if (!visitor->OrderCommodity(true)) {
    return false;
  }
  InvokeEvent(ShopGameEventUrgentOrder(*this));
  return true;
}

void ShopGame::OnPicked(const Engine::RayHit& hit) {
  if (!hit.Object) return;
  SceneButton* button = hit.Object->Get<SceneButton>();
  if (!button) return;
  // A tap counts only for a button listed in `AvailableButtons`, unless the check is switched off,
  // and not while the camera is focused on a shop. `OnClickSceneButton` goes round both tests.
  if (!IgnoreAvailableButtonCheck && std::ranges::find(AvailableButtons, button) == AvailableButtons.end())
    return;
  if (TouchCamera* camera = touchCamera(); camera && camera->ControlState() == TouchCamera::State::FocusShop)
    return;
  button->OnClick(*this);
}

void ShopGame::OnClickSceneButton(SceneButton& button) {
  button.OnClick(*this);
}

void ShopGame::SetupMap(IslandMap& islandMap) {
  map = islandMap;
  m_MapConnection = islandMap.MapEventListener.Connect(
      [this](IslandMap&, const IslandMap::MapEventArgs& args) { OnMapEvent(args); });
}

void ShopGame::SetTouchCamera(TouchCamera& camera) {
  m_TouchCamera = camera;
  if (Engine::PanZoomCamera* pan = camera.PanZoom()) {
    m_PickConnection = pan->Picked.Connect([this](const Engine::RayHit& hit) { OnPicked(hit); });
  }
}

void ShopGame::FireFsmEvent(int eventId) {
  fsm.FireEvent(eventId);
}

void ShopGame::OnMapEvent(const IslandMap::MapEventArgs& args) {
  const auto* nodeArgs = dynamic_cast<const IslandMap::NodeArgs*>(&args);
  if (!nodeArgs) return;
  auto* visitor = dynamic_cast<Visitor*>(&nodeArgs->entity);
  if (!visitor) return;
  const IslandMap::MapNode& node = nodeArgs->node;
  // A visitor joins the queue on entering a queue cell but leaves it on leaving the shop's own
  // node. Moving from one queue cell to the next, or from there to the shop node, therefore does
  // not remove it.
  if (args.EventId() == IslandMap::MapEvent::NODE_ENTER && node.Type() == MapNodeType::Queue) {
    if (Shop* shop = GetShopByIndex(node.ShopIndex())) shop->QueueAdd(*visitor);
  } else if (args.EventId() == IslandMap::MapEvent::NODE_LEAVE && node.Type() == MapNodeType::Shop) {
    if (Shop* shop = GetShopByIndex(node.ShopIndex())) shop->QueueRemove(*visitor);
  }
}

void ShopGame::Init() {
  // A second call does nothing until `Reset` has set the state back to 0.
  if (initState != 0) return;
  initState = 1;
  map->Clear();
  IslandData& island = islandData();
  const auto& ship = island.manager;
  ship->game = this;
  ship->AddAddition(*CardAddition());
  if (m_Keepers) ship->AddAddition(*m_Keepers);
  // The ship's additions change its collection rate.
  UpdateCollectSpeed();
  AwaitEntity(EntityExtension::ShowMortgageManager(GameEntry::Entity(), ship));
  for (const ShopConfig& config : map->ShopConfigs()) {
    // A slot with saved data becomes a shop, refreshed from the map's config and linked to the
    // game before it is shown. A slot without it becomes a field for sale.
    if (const auto shopData = island.GetShopData(config.shopIndex)) {
      shopData->UpdateFromMapConfig(config);
      shopData->game = this;
      AwaitEntity(EntityExtension::ShowShop(GameEntry::Entity(), shopData));
    } else {
      auto field = std::make_shared<ShopFieldData>(config);
      field->game = this;
      AwaitEntity(EntityExtension::ShowShopField(GameEntry::Entity(), field));
      if (const auto* queue = map->GetQueueNodes(config.shopIndex)) {
        // Nobody can queue at a place without a shop, so its cells are blocked; `OnShopInit` opens
        // them again.
        for (IslandMap::MapNode* cell : *queue) cell->SetBlock(true);
      }
    }
  }
  island.UpdateMaxUnlockShopIndex();
  m_VisitorSolicitController.ResetSolicitVisitorTime();
}

void ShopGame::Reset() {
  for (const auto& entity : m_LoadedEntities) {
    if (entity && entity->IsShown()) GameEntry::Entity().HideEntity(*entity);
  }
  map->Reset();
  for (auto& building : IndexBuildings) building = nullptr;
  visitors.clear();
  shops.clear();
  loadEntities.clear();
  m_LoadedEntities.clear();
  // Both speeds are worked out again once the books are empty, so that they no longer rest on the
  // shops that were hidden.
  UpdateShopProductSpeed();
  UpdateCollectSpeed();
  m_VisitorSolicitController.ResetSolicitVisitorTime();
  initState = 0;
}

void ShopGame::OnShowEntitySuccess(int id, Framework::EntityBehaviour* logic) {
  if (!logic) return;
  if (auto* visitor = dynamic_cast<Visitor*>(logic)) {
    // Map positions are flat, so their y becomes the scene's z: a node at (3,7) puts the visitor
    // at (3,0,7).
    const Engine::Vec2 entry = map->EnterMapNode()->Pos();
    visitor->appearPosition = Engine::Vec3(entry.x, 0, entry.y);
    visitors[id] = *visitor;
  } else if (auto* shop = dynamic_cast<Shop*>(logic)) {
    FrameworkLog::Info("[ShopGame]OnShowEntitySuccess Shop:{0} {1}", shop->shopIndex(),
                       shop->Object().Name());
    OnShopInit(*shop);
  } else if (auto* field = dynamic_cast<ShopField*>(logic)) {
    IndexBuildings.at(field->Data().PositionIndex()) = *field;
  } else if (auto* manager = dynamic_cast<MortgageManager*>(logic)) {
    m_Manager = *manager;
  }
  m_LoadedEntities.emplace_back(*logic);
  if (initState != 2) {
    // Entities that were not awaited, such as visitors, do not count here. With 4 and 5 awaited,
    // the arrival of 4 leaves the state at 1 and that of 5 makes it 2.
    if (const auto awaited = loadEntities.find(id); awaited != loadEntities.end()) {
      awaited->second = true;
      if (std::ranges::all_of(loadEntities, [](const auto& entry) { return entry.second; })) initState = 2;
    }
  }
}

// A hidden entity leaves the books at once, so that they do not grow for as long as the game runs.
void ShopGame::OnHideEntityComplete(int id, const std::string& group) {
  // Only visitors are taken out by id. A hidden shop keeps its entry in `shops` and its slot,
  // which is why the lookups also test `IsShown`.
  if (group == "VisitorGroup") visitors.erase(id);
  std::erase_if(m_LoadedEntities, [id](const auto& entity) { return !entity || entity->Id() == id; });
}

void ShopGame::OnShopInit(Shop& shop) {
  const int id = shop.Id();
  shops[id] = shop;
  // This takes the slot over from the field that stood there, if the shop has just been unlocked.
  // `at` throws if the index lies outside the slots.
  IndexBuildings.at(shop.shopIndex()) = shop;
  shop.AddConnection(shop.shopEventListener.Connect([this](const Shop::ShopEventArgs& e) {
    // Money changes are only logged; an upgrade changes what the shops make, so the speeds are
    // worked out again.
    if (const auto* money = dynamic_cast<const Shop::MoneyChangedEventArgs*>(&e)) {
      FrameworkLog::Debug("[SHOP EVENT]MoneyChangedEventArgs{0} {1}", money->money.ToString(),
                          money->total.ToString());
    } else if (dynamic_cast<const Shop::UpgradeEventArgs*>(&e)) {
      UpdateShopProductSpeed();
    }
  }));
  const auto& research = shop.ShopData().commodityData;
  m_ScheduleManager.Register(research);
  shop.AddConnection(
      research->onUpgradeFinished.Connect([this](CommodityData&) { UpdateShopProductSpeed(); }));
  shop.SetupCardCommodityAddition(CardAddition());
  shop.SetShoppingPoint(map->GetShoppingPoint(shop.shopIndex()));
  shop.SetupMagicKeeperAddition(m_Keepers);
  if (const auto* queue = map->GetQueueNodes(shop.shopIndex())) {
    for (IslandMap::MapNode* cell : *queue) cell->SetBlock(false);
  }
  if (SceneButtonQueue* button = map->GetSceneQueueCompoment(shop.shopIndex())) button->SetEnable(true);
  // This comes last, after the card and keeper additions have been attached to the shop.
  UpdateShopProductSpeed();
}

int ShopGame::Reputation() const {
  return islandData().Reputation();
}

bool ShopGame::UseReputation(int val) {
  // The whole amount or nothing: with 10 in hand, 10 can be spent and leaves 0, while 11 is
  // refused and changes nothing.
  if (Reputation() < val) return false;
  islandData().SetReputation(Reputation() - val);
  return true;
}

}  // namespace Halvora::Game
