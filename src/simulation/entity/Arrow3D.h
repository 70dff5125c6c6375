#pragma once

#include "platform/framework/entity/EntityBehaviour.h"

namespace Halvora::Game {

/// The tutorial's arrow in the scene, which points at an object of the island.
class Arrow3D final : public Framework::EntityBehaviour {
 public:
  Arrow3D& Hide();
  Arrow3D& Show();
  /// Stands on the target, moved by `offset`, and shows itself.
  Arrow3D& PointTo(const Engine::SceneObject& target, Engine::Vec3 offset = Engine::Vec3(0));

  Engine::SceneObject& CachedGameObject() const { return Object(); }
};

}  // namespace Halvora::Game
