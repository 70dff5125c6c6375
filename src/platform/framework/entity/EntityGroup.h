#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace Framework {

/// The parent and the pool of one group's scene objects. Its object's name is the group's.
class EntityGroup : public Engine::SceneBehaviour {
 public:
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

  std::deque<Resting> m_Resting;
  std::map<std::string, std::vector<Engine::Handle<Engine::SceneObject>>> m_Pools;
};

}  // namespace Framework
