/*
 * Adds the animator and the authored tween to a component registry, each under its own class name.
 */
#include "platform/engine/tween/TweenComponents.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/tween/Animator.h"
#include "platform/engine/tween/TweenAnimation.h"

namespace Engine {

void RegisterTweenComponents(ComponentRegistry& registry) {
  registry.Add<Animator>("Animator");
  registry.Add<TweenAnimation>("TweenAnimation");
}

}  // namespace Engine
