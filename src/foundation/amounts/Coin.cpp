#include "foundation/amounts/Coin.h"

#include <cstdint>

#include "platform/engine/scene/Math.h"

namespace Halvora {

const Coin Coin::Zero;

void Coin::Add(int amount) { SetValue(Engine::SaturateToInt(std::int64_t{Value()} + amount)); }

int Coin::Minus(int amount) {
  SetValue(Engine::SaturateToInt(std::int64_t{Value()} - amount));
  return Value();
}

int Coin::Multiple(int factor) {
  SetValue(Engine::SaturateToInt(std::int64_t{Value()} * factor));
  return Value();
}

}  // namespace Halvora
