/*
 * Enters five component types in the caller's registry and keeps no state of its own.
 */
#include "platform/engine/render/RenderComponents.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/Model.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/render/SceneText.h"
#include "platform/engine/render/Sun.h"

namespace Engine {

void RegisterRenderComponents(ComponentRegistry& registry) {
  // The name is a separate literal, so renaming a class leaves its registered name as it was.
  registry.Add<Camera>("Camera");
  registry.Add<Model>("Model");
  registry.Add<ParticleSystem>("ParticleSystem");
  registry.Add<SceneText>("SceneText");
  registry.Add<Sun>("Sun");
}

}  // namespace Engine
