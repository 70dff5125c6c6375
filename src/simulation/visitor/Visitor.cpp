/*
 * Holds what a customer carries through a visit: its shop, order, dish, mood and place on the map.
 * The state machine created on showing drives it, calling GoShop, OrderCommodity, TakeCommodity
 * and Leave in turn. Dishes and mood bubbles are separate entities that report back through
 * OnAttached. Hiding drops all these links and destroys the machine.
 */
#include "simulation/visitor/Visitor.h"

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/util/EntityExtension.h"
#include "foundation/util/SoundExtension.h"
#include "platform/engine/host/Log.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/entity/EntityManager.h"
#include "platform/framework/state/StateMachineManager.h"
#include "simulation/entity/CommodityPackage.h"
#include "simulation/game/ShopGame.h"
#include "simulation/visitor/VisitorStates.h"

namespace Halvora::Game {

using Framework::FrameworkLog;

void Visitor::OnInit(const Framework::UserData& userData) {
  // Stays inactive until VisitorAppear has put it on its cell.
  Object().SetActive(false);
  speed = Constant::GameConfig::VisitorShoppingMoveSpeed;
  UpdateData(userData);
}

void Visitor::UpdateData(const Framework::UserData& userData) {
  // Any other payload is ignored, leaving the data, game and cell as they were.
  if (const auto* data = Framework::As<VisitorData>(userData)) {
    m_Data = *data;
    game = data->game;
    SetCurrentMapNode(data->initMapNode);
  }
}

void Visitor::SetIdle() {
  state = VisitorState::Idle;
  Engine::Log::Info("SetIdle");
}

Engine::Vec3 Visitor::InitMapPosition() const {
  const IslandMap::MapNode* node = m_Data.initMapNode;
  return node ? Engine::Vec3(node->Pos().x, 0, node->Pos().y) : Engine::Vec3(0);
}

void Visitor::OnShow(const Framework::UserData&) {
  // The entity id serves as the machine's name, which keeps the machines of different visitors
  // apart.
  fsm = GameEntry::Fsm()
            .Create<VisitorAppear, VisitorIdle, VisitorShopping, VisitorWaitCommodity, VisitorLeave,
                    VisitorDisappear>(*this, std::to_string(Id()));
  fsm.Start<VisitorAppear>();
}

void Visitor::OnHide(const Framework::UserData&) {
  GameEntry::Entity().DetachChildEntities(*this);
  emotion = EmotionID::None;
  m_Emotion = nullptr;
  // Back to -1 so that the next showing can create its own bubble.
  emotionEntityId = -1;
  targetShop = nullptr;
  // Gives up only this visitor's share of the order; the shop's queue holds shared pointers of its
  // own.
  buyOrder = nullptr;
  m_Food = nullptr;
  ForgetMapNode();
  fsm.Destroy();
}

void Visitor::OnAttached(Framework::EntityBehaviour& child, Engine::SceneObject&,
                         const Framework::UserData&) {
  if (auto* food = dynamic_cast<Food*>(&child)) m_Food = food;
  if (auto* bubble = dynamic_cast<Emotion*>(&child)) m_Emotion = bubble;
}

void Visitor::OnUpdate(float, float) {
  // The bubble is created at the first mood other than None. The stored id prevents a second one
  // while the first is still being attached, and later moods only change what that bubble shows.
  if (emotion != EmotionID::None && emotionEntityId == -1) {
    EmotionData data;
    data.game = game;
    data.visitor = this;
    emotionEntityId = EntityExtension::ShowEmotion(GameEntry::Entity(), data);
  }
  if (m_Emotion) m_Emotion->SetEmotionId(emotion);
}

std::unique_ptr<Visitor::WalkPath> Visitor::GoShop() {
  Shop* shop = game->GetRandomShop();
  if (!shop || !shop->ShoppingPoint() || !CurrentMapNode()) return nullptr;
  auto path = game->FindPath(CurrentMapNode()->GetPoint(), shop->ShoppingPoint()->GetPoint(), this,
                             {shoppingNodeTypes.begin(), shoppingNodeTypes.end()});
  if (!path || path->empty()) return nullptr;
  // Set only once a path exists, so a failed search does not change the target.
  targetShop = shop;
  auto walk = std::make_unique<WalkPath>();
  walk->path = std::move(*path);
  return walk;
}

Visitor::WalkPath Visitor::Leave() {
  WalkPath walk;
  // The empty walk returned here makes VisitorLeave go straight to VisitorDisappear.
  if (!CurrentMapNode()) return walk;
  if (auto path = game->FindLeavePath(*this)) walk.path = std::move(*path);
  return walk;
}

bool Visitor::OrderCommodity(bool pay) {
  // One order per visit: a second request is refused with a warning, and OnHide clears the way for
  // the next. Ordering without a target shop is a caller's error and throws.
  if (buyOrder) {
    FrameworkLog::Warning("[Visitor]Order failed. visitor has order already. visitor:{0}", Id());
    return false;
  }
  if (!targetShop) throw std::logic_error("targetShop is null!!");
  buyOrder = targetShop->CreateOrder(*this, pay);
  return true;
}

bool Visitor::TakeCommodity() {
  if (!targetShop || !buyOrder) return false;
  // Null means the dish is not ready, so the caller simply asks again at its next update.
  const auto package = targetShop->GetCommodity(*this, *buyOrder);
  if (!package) return false;
  // A package without food data still counts as taken; there is just no dish to show.
  if (package->foodData) EntityExtension::ShowFood(GameEntry::Entity(), package->foodData);
  return true;
}

bool Visitor::UrgentOrder() {
  if (!buyOrder) return false;
  FrameworkLog::Warning("[UrgentOrder]visitor:{0} orderId:{1} shop:{2}", Id(), buyOrder->orderId,
                        buyOrder->shopId);
  buyOrder->SetUrgent();
  return true;
}

void Visitor::Pay(const Money& price) {
  // Moves no money: it only logs the price and plays the sound.
  FrameworkLog::Debug("Visitor Pay Money:{0}", price.ToString());
  SoundExtension::PlaySound(GameEntry::Sound(), 102);
}

void Visitor::moveCharacter(Engine::Vec3 dir, float deltaTime, float spd) {
  Engine::SceneObject& object = Object();
  // The rotation turns `dir` into the parent's frame. For example, {0, 0, 1} at speed 3 for 0.5 s
  // moves the visitor 1.5 units the way it faces.
  object.SetLocalPosition(object.LocalPosition() + object.LocalRotation() * (dir * spd * deltaTime));
}

void Visitor::FaceTowards(Engine::Vec3 point) {
  const Engine::Vec3 at = Object().LocalPosition();
  const Engine::Vec3 toward(point.x - at.x, 0, point.z - at.z);
  // A point at the visitor's own place gives no direction to look in, so the old facing stays.
  if (glm::length(toward) > 1e-4f) Object().SetLocalRotation(Engine::LookRotation(toward));
}

}  // namespace Halvora::Game
