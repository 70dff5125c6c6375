#pragma once

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Halvora::Game {
class ShopGame;
}

/// A tappable object of the island. Taps reach it only through the island game, which checks whether the
/// tutorial lets it answer; a button never looks at touches itself.
class SceneButton : public Engine::SceneBehaviour {
 public:
  enum class GameObjectType { NONE = 0, QUEUE = 1, ENTER = 2, SHOP = 3, FIELD = 4, MANAGER = 5 };
  /// Every button's object carries it, so that a ray can tell buttons from the rest of the island.
  static constexpr auto Tag = "scene_button";

  virtual void OnClick(Halvora::Game::ShopGame& /*game*/) {}
  void Declare(Engine::Fields& fields) override;

  int shopIndex = -1;
  GameObjectType objectType = GameObjectType::NONE;
  /// The button's own object, from its creation on.
  Engine::Handle<Engine::SceneObject> CachedGameObject;

 protected:
  /// A button that overrides this calls it first.
  void OnCreate() override;
};
