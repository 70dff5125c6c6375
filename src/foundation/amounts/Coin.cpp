/*
 * Sums and products are formed in double, where int values cannot overflow, before Saturate limits
 * them: 2147483647 plus 1 stays 2147483647.
 */
#include "foundation/amounts/Coin.h"

#include "platform/engine/scene/Math.h"

namespace Halvora {

const Coin Coin::Zero;

void Coin::Add(int amount) {
  SetValue(Engine::Saturate(static_cast<double>(Value()) + amount));
}

int Coin::Minus(int amount) {
  SetValue(Engine::Saturate(static_cast<double>(Value()) - amount));
  return Value();
}

int Coin::Multiple(int factor) {
  SetValue(Engine::Saturate(static_cast<double>(Value()) * factor));
  return Value();
}

}  // namespace Halvora
