/*
 * Marks the mesh of the graphic on the same object as out of date, and does nothing where there is
 * no graphic.
 */
#include "platform/engine/widgets/MeshEffect.h"

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/widgets/Graphic.h"

namespace Engine {

void MeshEffect::InvalidateMesh() const {
  if (Graphic* graphic = Object().Get<Graphic>()) graphic->InvalidateMesh();
}

}  // namespace Engine
