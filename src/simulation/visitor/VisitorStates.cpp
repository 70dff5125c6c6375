/*
 * Runs a visit as a chain of states: appear, walk to a shop, wait for the dish, leave, disappear.
 * A failed search or too long a hold-up skips ahead to leaving, and a missing exit path skips to
 * disappearing. The states keep only their walking progress; order, shop and mood live in the
 * visitor. Both walks enter each cell on reaching it, which keeps the map's occupancy tied to the
 * visitor.
 */
#include "simulation/visitor/VisitorStates.h"

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "platform/engine/tween/Animator.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/entity/EntityManager.h"

namespace Halvora::Game {

using Framework::FrameworkLog;
using namespace Constant::GameConfig;

namespace {

// Map cells are flat, so a cell's y becomes the scene's z and the height is given separately.
Engine::Vec3 Ground(const IslandMap::MapNode& node, float height) {
  return {node.Pos().x, height, node.Pos().y};
}

float FlatDistance(const IslandMap::MapNode& node, const Engine::SceneObject& object) {
  const Engine::Vec3 at = object.LocalPosition();
  return glm::distance(node.Pos(), Engine::Vec2(at.x, at.z));
}

void SetWalking(Visitor& visitor, bool walking) {
  if (auto* animator = visitor.Object().GetBelow<Engine::Animator>()) animator->Set("walk", walking);
}

}  // namespace

void VisitorIdle::OnUpdate(float, float) {
  // Follows the visitor's own state value, which the other states here do not set.
  switch (Owner().State()) {
    case Visitor::VisitorState::WaitingCommodity:
      ChangeState<VisitorWaitCommodity>();
      break;
    case Visitor::VisitorState::Leaved:
      ChangeState<VisitorDisappear>();
      break;
    default:
      break;
  }
}

void VisitorAppear::OnUpdate(float, float) {
  Visitor& visitor = Owner();
  if (IslandMap::MapNode* node = visitor.Data().initMapNode) {
    visitor.SetCurrentMapNode(node);
    // Placed before it is activated, so it is not seen at an old position.
    visitor.Object().SetLocalPosition(Ground(*node, 0.1f));
  }
  visitor.Object().SetActive(true);
  ChangeState<VisitorShopping>();
}

void VisitorShopping::OnEnter() {
  Visitor& visitor = Owner();
  walkPath = visitor.GoShop();
  if (!walkPath) {
    ChangeState<VisitorLeave>();
    return;
  }
  pathEnumerator = walkPath->path.begin();
  NextStep();
}

void VisitorShopping::NextStep() {
  Visitor& visitor = Owner();
  // Advances before reading, so the path's first cell is skipped and the first target is the
  // second cell.
  if (pathEnumerator != walkPath->path.end()) ++pathEnumerator;
  if (pathEnumerator == walkPath->path.end()) {
    moving = false;
    SetWalking(visitor, false);
    return;
  }
  currentStepTarget = *pathEnumerator;
  // Each step is interpolated from where it began, so the start and the clock are reset together.
  fromPosition = visitor.Object().LocalPosition();
  moveDuration = 0;
  moving = true;
  visitor.FaceTowards(Ground(*currentStepTarget, 0));
  SetWalking(visitor, true);
}

void VisitorShopping::OnUpdate(float elapseSeconds, float) {
  if (!moving) return;
  Visitor& visitor = Owner();
  // A jammed target holds the visitor in place. Since `moveDuration` does not grow meanwhile, the
  // step resumes where it stopped.
  if (currentStepTarget->IsJam()) {
    SetWalking(visitor, false);
    const IslandMap::MapNode* here = visitor.CurrentMapNode();
    // Already in a queue, it waits its turn without a time limit.
    if (here && here->Type() == IslandMap::MapNodeType::Queue) return;
    // The first held update only starts the wait; time is counted from the next one.
    if (!m_Waiting) {
      m_Waiting = true;
      return;
    }
    m_WaitTime += elapseSeconds;
    if (m_WaitTime >= VisitorShoppingJoinQueueWaitTimeMax) {
      visitor.SetMood(EmotionID::Sad);
      ChangeState<VisitorLeave>();
    }
    return;
  }
  SetWalking(visitor, true);
  moveDuration += elapseSeconds;
  // This is a share of the step, not a distance: at speed 6, 0.1 s gives 0.6 of the way whatever
  // the step's length. The cap at 1 makes the visitor land exactly on the target.
  const float share = std::min(1.0f, visitor.Speed() * moveDuration);
  const Engine::Vec3 target = Ground(*currentStepTarget, 0.2f);
  visitor.Object().SetLocalPosition(fromPosition + (target - fromPosition) * share);
  if (FlatDistance(*currentStepTarget, visitor.Object()) <= 0.01f) {
    currentStepTarget->Enter(visitor);
    NextStep();
    // After arrival, not moving means the path is used up and the visitor stands at the ordering
    // cell.
    if (!moving) ChangeState<VisitorWaitCommodity>();
  }
}

void VisitorShopping::OnLeave(bool) {
  m_WaitTime = 0;
  m_Waiting = false;
  moving = false;
  walkPath = nullptr;
}

void VisitorWaitCommodity::OnEnter() {
  Visitor& visitor = Owner();
  // Orders unpaid, so the shop takes the money when it hands over the dish.
  if (!visitor.BuyOrder()) visitor.OrderCommodity(false);
  visitor.SetMood(EmotionID::None);
}

void VisitorWaitCommodity::OnUpdate(float, float) {
  Visitor& visitor = Owner();
  // Asked at every update until the shop has the dish ready.
  if (!visitor.TakeCommodity()) return;
  FrameworkLog::Debug("TakeCommodity Success:{0} {1}",
                      visitor.TargetShop() ? visitor.TargetShop()->shopIndex() : -1, CurrentStateTime());
  ChangeState<VisitorLeave>();
}

void VisitorLeave::OnEnter() {
  Visitor& visitor = Owner();
  walkPath = visitor.Leave();
  // With no way to the exit the visitor would stand in the way for ever, so it goes at once.
  if (walkPath.path.empty()) {
    ChangeState<VisitorDisappear>();
    return;
  }
  pathEnumerator = walkPath.path.begin();
  moving = NextStep();
  // A path of one cell leaves nothing to walk, so the visitor is already at its end.
  if (!moving) ChangeState<VisitorDisappear>();
}

bool VisitorLeave::NextStep() {
  Visitor& visitor = Owner();
  if (pathEnumerator != walkPath.path.end()) ++pathEnumerator;
  if (pathEnumerator == walkPath.path.end()) return false;
  currentStepTarget = *pathEnumerator;
  visitor.FaceTowards(Ground(*currentStepTarget, 0));
  // The starting distance is the yardstick by which OnUpdate notices an overshoot.
  distance = FlatDistance(*currentStepTarget, visitor.Object());
  SetWalking(visitor, true);
  return true;
}

void VisitorLeave::OnUpdate(float elapseSeconds, float) {
  if (!moving) return;
  Visitor& visitor = Owner();
  Engine::SceneObject& object = visitor.Object();
  visitor.moveCharacter({0, 0, 1}, elapseSeconds, VisitorLeaveMoveSpeed);
  const float d = FlatDistance(*currentStepTarget, object);
  // A growing distance means the cell was passed. With 0.05 left and a move of 0.2, the visitor
  // ends 0.15 beyond, and 0.15 > 0.05 counts as arrival. Without this test a long frame could
  // carry it past the cell for good.
  if (d <= 0.01f || d > distance) {
    // Snapping to the cell keeps such errors from adding up along the path; the height is kept.
    object.SetLocalPosition(Ground(*currentStepTarget, object.LocalPosition().y));
    currentStepTarget->Enter(visitor);
    moving = NextStep();
    if (!moving) ChangeState<VisitorDisappear>();
    return;
  }
  distance = d;
}

void VisitorLeave::OnLeave(bool) {
  // This ends the iterator's validity too; OnEnter sets both anew.
  walkPath = {};
  currentStepTarget = nullptr;
}

void VisitorDisappear::OnEnter() {
  // The references and the state machine itself are released in Visitor::OnHide.
  GameEntry::Entity().HideEntity(Owner());
}

}  // namespace Halvora::Game
