/*
 * Walks copies of a template along a list of points. `AddCustomer` clones the template and hands
 * it its path, `NextPoint` aims at the next point, and `OnFrame` steps forward until that point is
 * reached or passed. The path has to be set by the time `OnStart` runs, since a walker that stands
 * still never asks for a next point.
 */
#include "simulation/extras/Customer.h"

#include "foundation/util/UtilsGameObject.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "simulation/extras/Map.h"

void Customer::Declare(Engine::Fields& fields) {
  fields.Field("speed", speed);
  fields.Field("path", path);
}

float Customer::FlatDistance() const {
  const Engine::Vec3 at = Object().Position(), target = path[pos];
  return glm::distance(Engine::Vec2(at.x, at.z), Engine::Vec2(target.x, target.z));
}

void Customer::NextPoint() {
  ++pos;
  // An empty path ends here at once: `pos` goes from -1 to 0, which is not below a size of 0.
  if (pos >= static_cast<int>(path.size())) {
    OnMoveFinished();
    return;
  }
  const Engine::Vec3 at = Object().Position();
  const Engine::Vec3 target(path[pos].x, at.y, path[pos].z);
  // A point at the walker's own place has no direction to normalize, so the old facing stays.
  if (glm::distance(target, at) > 0) {
    direction = glm::normalize(target - at);
    Object().SetForward(direction);
  }
  distance = FlatDistance();
  moving = true;
}

void Customer::OnFrame(float elapsed) {
  if (!moving) return;
  Object().SetPosition(Object().Position() + Object().Forward() * speed * elapsed);
  const float now = FlatDistance();
  // A growing distance means the point was passed. At speed 6 a frame of 0.1 s moves 0.6, so from
  // 0.2 before the point the walker lands 0.4 behind it and is put back onto it.
  if (now <= 0.01f || now > distance) {
    Object().SetPosition({path[pos].x, Object().Position().y, path[pos].z});
    NextPoint();
    return;
  }
  distance = now;
}

void GameController::Declare(Engine::Fields& fields) {
  fields.Field("customer", customer);
  fields.Field("map", map);
  fields.Field("pointObjs", pointObjs);
}

Engine::SceneObject* GameController::AddCustomer() {
  if (!customer || !map) return nullptr;
  Engine::SceneObject* walker = Halvora::UtilsGameObject::Clone(customer.Get(), &map->Object());
  walker->SetLocalPosition({13.444f, 0.2f, -7.746f});
  Customer* legs = walker->Get<Customer>();
  if (legs && !pointObjs.empty()) {
    std::vector<Engine::Vec3> points;
    for (const auto& point : pointObjs) {
      if (point) points.push_back(point->LocalPosition());
    }
    legs->SetPath(std::move(points));
  }
  return walker;
}

Engine::Routine GameController::MakeCustomer() {
  for (;;) {
    AddCustomer();
    co_await Engine::Seconds(0.5f);
  }
}
