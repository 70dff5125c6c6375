#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/SceneBehaviour.h"

/// A check of the path search that a scene may carry: `test` finds the way round a 10 x 10 grid whose only
/// open cells are its first row and its last column, and writes the cells to the log.
class Map final : public Engine::SceneBehaviour {
 public:
  /// Returns the cells written, as "x,y".
  std::vector<std::string> test();
  void AddCharacter() {}
  void Declare(Engine::Fields& fields) override;
};
