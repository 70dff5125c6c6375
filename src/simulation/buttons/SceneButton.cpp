/*
 * Gives a button its authored fields and, at creation, the tag by which TouchCamera's ray picking
 * recognises it.
 */
#include "simulation/buttons/SceneButton.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"

void SceneButton::Declare(Engine::Fields& fields) {
  fields.Field("shopIndex", shopIndex);
  fields.Choice("objectType", objectType,
                {{"NONE", GameObjectType::NONE},
                 {"QUEUE", GameObjectType::QUEUE},
                 {"ENTER", GameObjectType::ENTER},
                 {"SHOP", GameObjectType::SHOP},
                 {"FIELD", GameObjectType::FIELD},
                 {"MANAGER", GameObjectType::MANAGER}});
}

void SceneButton::OnCreate() {
  CachedGameObject = Object();
  // CheckRayHitObject answers `None` for an object with another tag, so a button whose override
  // skipped this step could not be picked.
  Object().SetTag(Tag);
}
