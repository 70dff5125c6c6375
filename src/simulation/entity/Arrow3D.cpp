/*
 * Shows, hides and places the tutorial's arrow, returning the arrow each time so that calls can be
 * chained.
 */
#include "simulation/entity/Arrow3D.h"

namespace Halvora::Game {

Arrow3D& Arrow3D::Hide() {
  CachedGameObject().SetActive(false);
  return *this;
}

Arrow3D& Arrow3D::Show() {
  if (!CachedGameObject().Active()) Object().SetActive(true);
  return *this;
}

Arrow3D& Arrow3D::PointTo(const Engine::SceneObject& target, Engine::Vec3 offset) {
  // The target's position is read once per call, so the arrow does not follow a target that moves
  // later.
  CachedGameObject().SetPosition(target.Position() + offset);
  return Show();
}

}  // namespace Halvora::Game
