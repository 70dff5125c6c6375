#pragma once

#include <memory>

#include "platform/framework/state/StateMachine.h"
#include "simulation/visitor/Visitor.h"

namespace Halvora::Game {

/// Places the visitor on its first cell.
class VisitorAppear final : public Framework::StateMachineState<Visitor> {
 protected:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

/// Never entered: it would follow the visitor's stated state to waiting for the dish or to vanishing.
class VisitorIdle final : public Framework::StateMachineState<Visitor> {
 protected:
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

/// Walking in general, which no visitor's machine holds: visitors walk only while shopping or leaving.
class VisitorWalk final : public Framework::StateMachineState<Visitor> {};

/// Walks one cell every 1/6 s to the chosen shop's ordering cell, waiting behind the queue.
class VisitorShopping final : public Framework::StateMachineState<Visitor> {
 protected:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;

 private:
  void NextStep();

  std::unique_ptr<Visitor::WalkPath> walkPath;
  IslandMap::Path::iterator pathEnumerator;
  IslandMap::MapNode* currentStepTarget = nullptr;
  Engine::Vec3 fromPosition{0};
  bool moving = false;
  float moveDuration = 0;
  bool m_Waiting = false;
  float m_WaitTime = 0;
};

/// Orders if it has not, and waits for the dish.
class VisitorWaitCommodity final : public Framework::StateMachineState<Visitor> {
 protected:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
};

/// Walks at 8 units a second to the exit.
class VisitorLeave final : public Framework::StateMachineState<Visitor> {
 protected:
  void OnEnter() override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
  void OnLeave(bool isShutdown) override;

 private:
  bool NextStep();

  float distance = 0;
  Visitor::WalkPath walkPath;
  IslandMap::Path::iterator pathEnumerator;
  IslandMap::MapNode* currentStepTarget = nullptr;
  bool moving = false;
};

/// Hides the visitor.
class VisitorDisappear final : public Framework::StateMachineState<Visitor> {
 protected:
  void OnEnter() override;
};

}  // namespace Halvora::Game
