#pragma once

#include <vector>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"

/// An early walker that follows a list of points at its own height, six units a second. No scene uses it.
class Customer final : public Engine::SceneBehaviour {
 public:
  void SetPath(std::vector<Engine::Vec3> points) { path = std::move(points); }
  bool Moving() const { return moving; }
  /// Stops where it stands.
  void OnMoveFinished() {
    moving = false;
    pos = -1;
  }
  void Declare(Engine::Fields& fields) override;

  float speed = 6;

 private:
  void OnStart() override { NextPoint(); }
  void OnFrame(float elapsed) override;
  void NextPoint();
  float FlatDistance() const;

  Engine::Vec3 direction{0};
  bool moving = false;
  float distance = 0;
  std::vector<Engine::Vec3> path;
  int pos = -1;
};
