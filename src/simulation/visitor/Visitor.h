#pragma once

#include <memory>
#include <optional>

#include "foundation/amounts/Money.h"
#include "platform/engine/scene/Handle.h"
#include "platform/framework/state/StateMachine.h"
#include "simulation/entity/Emotion.h"
#include "simulation/entity/Entity.h"
#include "simulation/shop/Shop.h"

class DRCharactor;

namespace Halvora::Game {

class Food;
class ShopGame;

struct VisitorData : EntityData {
  IslandMap::MapNode* initMapNode = nullptr;
  const DRCharactor* Data = nullptr;
};

/// A walking customer: it picks a random open shop, walks to its ordering cell through the queue, orders,
/// waits for its dish, pays, and walks to the exit. One that finds no shop or no path leaves at once, one
/// held up in front of a queue for 2 s leaves sad, and one with no way to the exit vanishes.
class Visitor final : public Entity {
 public:
  struct WalkPath {
    IslandMap::Path path;
  };
  /// What the visitor is doing, as far as the game tells it: nothing in the game moves it off Idle.
  enum class VisitorState { Idle = 0, Shoping = 1, Queueing = 2, WaitingCommodity = 3, Leaved = 4 };
  static constexpr std::array shoppingNodeTypes{IslandMap::MapNodeType::Road, IslandMap::MapNodeType::Queue,
                                                IslandMap::MapNodeType::Shop};

  ShopGame& Game() const { return *game; }
  const VisitorData& Data() const { return m_Data; }
  Shop* TargetShop() const { return targetShop.Get(); }
  Shop::Order* BuyOrder() const { return buyOrder.get(); }
  EmotionID Mood() const { return emotion; }
  void SetMood(EmotionID mood) { emotion = mood; }
  float Speed() const { return speed; }
  bool HasFood() const { return static_cast<bool>(m_Food); }

  /// Null when there is no open shop or no path to it.
  std::unique_ptr<WalkPath> GoShop();
  /// Empty when the exit cannot be reached.
  WalkPath Leave();
  bool OrderCommodity(bool pay);
  bool TakeCommodity();
  /// Hurries the order the visitor has; false without one.
  bool UrgentOrder();
  void Pay(const Money& price);
  /// Faces the point, at the visitor's own height.
  void FaceTowards(Engine::Vec3 point);
  /// Moves by `dir` × `spd` × `deltaTime` in the visitor's own frame, so that forward follows its facing.
  void moveCharacter(Engine::Vec3 dir, float deltaTime, float spd);

  // Kept for callers outside the game's own flow; nothing in the game calls them.
  /// Takes the game, the cell and the character from `data` when it is a `VisitorData`.
  void UpdateData(const Framework::UserData& data);
  /// Puts the visitor back on the cell it was shown on.
  void Appear() { SetCurrentMapNode(m_Data.initMapNode); }
  void SetIdle();
  bool IsIdle() const { return state == VisitorState::Idle; }
  VisitorState State() const { return state; }
  /// The ground position of the cell the visitor was shown on, or the origin without one.
  Engine::Vec3 InitMapPosition() const;

  Engine::Vec3 appearPosition{0};

 protected:
  void OnInit(const Framework::UserData& userData) override;
  void OnShow(const Framework::UserData& userData) override;
  void OnHide(const Framework::UserData& userData) override;
  void OnAttached(Framework::EntityBehaviour& child, Engine::SceneObject& mount,
                  const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

 private:
  VisitorData m_Data;
  EmotionID emotion = EmotionID::None;
  Engine::Handle<Emotion> m_Emotion;
  int emotionEntityId = -1;
  float speed = 6;
  VisitorState state = VisitorState::Idle;
  Engine::Handle<Shop> targetShop;
  std::shared_ptr<Shop::Order> buyOrder;
  Engine::Handle<Food> m_Food;
  ShopGame* game = nullptr;
  Framework::StateMachine<Visitor> fsm;
};

}  // namespace Halvora::Game
