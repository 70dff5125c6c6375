#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/SceneObject.h"

namespace Framework {

/// The parent and the pool of one group's scene objects. Its object's name is the group's. A group may hold
/// a fixed number of objects of each template that it has shown (`keep`), in use or resting: it makes the
/// missing ones ahead of need, one a frame, and destroys those that come back while more are alive. A crowd
/// drawn from many templates at random then holds the same objects however long it runs, and one that
/// outgrows them returns to them as it thins.
class EntityGroup : public Engine::SceneBehaviour {
 public:
  void Declare(Engine::Fields& fields) override;

  /// An inactive object in the template's state, from the pool if it has one.
  Engine::SceneObject& Take(const std::string& assetName);

  /// Switches the object off. It rests until `Recycle`, since its hider may still be at work on it.
  void GiveBack(const std::string& assetName, Engine::SceneObject& object);

  /// Restores and pools the objects given back in earlier frames, and makes one object that the pools lack.
  void Recycle();

 private:
  using Handle = Engine::Handle<Engine::SceneObject>;

  struct Resting {
    std::string AssetName;
    Handle Object;
    long Frame;
  };

  struct Pool {
    std::vector<Handle> Resting;
    /// Every living object of the template, in use or resting.
    std::vector<Handle> Made;

    int Alive();
  };

  Engine::SceneObject& Make(const std::string& assetName, Pool& pool);

  /// How many objects of one template the group holds; 0 holds all that come back and makes none ahead.
  int m_Keep = 0;
  std::deque<Resting> m_Resting;
  std::map<std::string, Pool> m_Pools;
};

}  // namespace Framework
