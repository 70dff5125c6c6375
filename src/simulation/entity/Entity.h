#pragma once

#include "platform/framework/entity/EntityBehaviour.h"

namespace Halvora::Game {

/// The base of the island's entities.
class Entity : public Framework::EntityBehaviour {
 public:
  /// Hands out 1, 2, 3 and so on, for as long as the process runs.
  static int nextEntityId() { return s_NextId++; }

 private:
  static inline int s_NextId = 1;
};

}  // namespace Halvora::Game
