#pragma once

namespace Engine {
class SceneObject;
}
class UIPools;

/// The launch of a burst of reward icons into a HUD counter, which the reward screens share.
namespace RewardIcons {

/// Takes `count` icons from `pool` at `from` and starts them, icon k (counted from `firstIndex`) with the
/// flight step 0.025 + 0.003 × k. Returns the credit delay, (1 ÷ (0.025 + 0.003 × count)) × the frame time,
/// to hand to the HUD's delayed credit. Without a pool nothing flies, and the delay is still right.
float Launch(UIPools* pool, const Engine::SceneObject& from, int count, int firstIndex = 1);

/// 10 to 14, as many gold bars as every gold-bar grant flies.
int GoldBarCount();

}  // namespace RewardIcons
