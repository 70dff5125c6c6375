#pragma once

#include <cstdint>
#include <functional>

/// The game's one source of chance. One seed gives one sequence, with any compiler.
namespace Engine::Random {

/// Restarts the sequence; until then it is seeded by the device.
void Seed(std::uint64_t seed);

/// From `min` up to but not including `limit`; `min` when there is nothing in between.
int Range(int min, int limit);
/// From `min` to `max`, both included.
int RangeInclusive(int min, int max);
/// Between the two bounds, which may come in either order.
float Range(float min, float max);
/// Between 0 and 1.
float Value();

/// Decides every draw for as long as it lives: `draw` returns where in the range it falls, from 0 to 1.
class Override {
 public:
  explicit Override(std::function<double()> draw);
  ~Override();
  Override(const Override&) = delete;
  Override& operator=(const Override&) = delete;

 private:
  std::function<double()> m_Previous;
};

}  // namespace Engine::Random
