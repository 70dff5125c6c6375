#pragma once

namespace Halvora::Game {

/// A bonus to the manager ship, as fractions: 0.25 is a quarter.
class IMortgageManagerAddition {
 public:
  virtual ~IMortgageManagerAddition() = default;

  virtual float GetCapacityAddition() const = 0;
  virtual float GetMoveSpeedAddition() const = 0;
};

}  // namespace Halvora::Game
