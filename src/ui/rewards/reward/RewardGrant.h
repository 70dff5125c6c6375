#pragma once

namespace Engine {
class SceneObject;
}
namespace Halvora {
class Money;
}

/// Credits what a reward screen hands out to the current island game. `from` is the control the reward
/// leaves from; a grant with no island game running is dropped.
namespace RewardGrant {

void Coin(int num, Engine::SceneObject* from);
void Money(const Halvora::Money& money, Engine::SceneObject* from);

}  // namespace RewardGrant
