/*
 * Wraps scene object and component calls in null checks, so that callers can pass pointers that
 * may be empty.
 */
#include "foundation/util/UtilsGameObject.h"

#include "platform/engine/assets/Templates.h"
#include "platform/engine/scene/World.h"

namespace Halvora::UtilsGameObject {

using Engine::SceneBehaviour;
using Engine::SceneObject;

void SetActive(SceneObject* object, bool active) {
  if (object) object->SetActive(active);
}

void SetActive(SceneBehaviour* component, bool active) {
  // Switches the whole object that carries the component, whereas `SetEnabled` touches the
  // component alone.
  if (component) component->Object().SetActive(active);
}

void SetEnabled(SceneBehaviour* behaviour, bool enabled) {
  if (behaviour) behaviour->SetEnabled(enabled);
}

SceneObject* Clone(const SceneObject* original, SceneObject* parent) {
  if (!original) return nullptr;
  // Without a parent the clone goes under the current world's root.
  return &Engine::Templates::Current().Clone(*original, parent ? *parent : Engine::World::Current().Root());
}

void SetParent(SceneObject* object, SceneObject* parent, bool isSameLayer) {
  // Without a parent the object stays where it is, layer included.
  if (!object || !parent) return;
  object->SetLayer(isSameLayer ? parent->Layer() : object->Layer());
  object->SetParent(*parent);
}

void SetPosition(SceneObject* object, Engine::Vec3 position, bool isLocal) {
  if (!object) return;
  if (isLocal) {
    object->SetLocalPosition(position);
  } else {
    object->SetPosition(position);
  }
}

std::string GetScenePath(const SceneObject* object) {
  // A missing object gives an empty text.
  return object ? object->Path() : "";
}

}  // namespace Halvora::UtilsGameObject
