#pragma once

#include <vector>

#include "platform/engine/routine/Routine.h"
#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"

class Map;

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

/// An early source of walkers that no scene uses: each `AddCustomer` puts a copy of the template on the map
/// and sends it along the local positions of the points; `MakeCustomer` adds one every half second for as
/// long as it runs, and nothing starts it.
class GameController final : public Engine::SceneBehaviour {
 public:
  /// Null without a template or a map.
  Engine::SceneObject* AddCustomer();
  Engine::Routine MakeCustomer();
  void Declare(Engine::Fields& fields) override;

 private:
  Engine::Handle<Engine::SceneObject> customer;
  Engine::Handle<Map> map;
  std::vector<Engine::Handle<Engine::SceneObject>> pointObjs;
};
