#pragma once

namespace Engine {
class SceneObject;
}
namespace Halvora {
class Money;
}

/// Hands what a reward screen grants to the HUD, whose icons fly from `from` into the counters and which
/// credits the amount shortly after. Without a HUD the amount is credited to the current island game at
/// once; with neither it is dropped.
namespace RewardGrant {

void Coin(int num, Engine::SceneObject* from);
void Money(const Halvora::Money& money, Engine::SceneObject* from);

}  // namespace RewardGrant
