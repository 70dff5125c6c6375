#pragma once

#include <string>

#include "platform/engine/scene/SceneObject.h"

/// Scene operations that do nothing when an object is missing.
namespace Halvora::UtilsGameObject {

void SetActive(Engine::SceneObject* object, bool active);
void SetActive(Engine::SceneBehaviour* component, bool active);
void SetEnabled(Engine::SceneBehaviour* behaviour, bool enabled);

/// Another of an object that came from a template, in the template's state; top-level without a parent.
Engine::SceneObject* Clone(const Engine::SceneObject* original, Engine::SceneObject* parent);
/// Keeps the object's local position and scale, and its layer unless `isSameLayer`.
void SetParent(Engine::SceneObject* object, Engine::SceneObject* parent, bool isSameLayer);
void SetPosition(Engine::SceneObject* object, Engine::Vec3 position, bool isLocal);
/// As in "Root/Panel/Button".
std::string GetScenePath(const Engine::SceneObject* object);

}  // namespace Halvora::UtilsGameObject
