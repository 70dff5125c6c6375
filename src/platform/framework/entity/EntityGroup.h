#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace Framework {

/// The parent and the pool of one group's scene objects. Its object's name is the group's. A group may keep
/// only so many resting objects of each template (`keep`); the rest are destroyed as they come back, so that
/// a crowd drawn from many templates at random holds no more than that in reserve however long it runs.
class EntityGroup : public Engine::SceneBehaviour {
 public:
  void Declare(Engine::Fields& fields) override;

  /// An inactive object in the template's state, from the pool if it has one.
  Engine::SceneObject& Take(const std::string& assetName);

  /// Switches the object off. It rests until `Recycle`, since its hider may still be at work on it.
  void GiveBack(const std::string& assetName, Engine::SceneObject& object);

  /// Restores and pools the objects given back in earlier frames.
  void Recycle();

 private:
  struct Resting {
    std::string AssetName;
    Engine::Handle<Engine::SceneObject> Object;
    long Frame;
  };

  /// How many resting objects of one template the pool keeps; 0 keeps all.
  int m_Keep = 0;
  std::deque<Resting> m_Resting;
  std::map<std::string, std::vector<Engine::Handle<Engine::SceneObject>>> m_Pools;
};

}  // namespace Framework
