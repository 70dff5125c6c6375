#pragma once

#include <string_view>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneObject.h"

/// The component of that kind on the object at `path` below `root`; null when either is missing, which the
/// screens treat as a fault of their template.
template <class T>
Engine::Handle<T> FindPath(Engine::SceneObject& root, std::string_view path) {
  Engine::SceneObject* found = root.Find(path);
  return found ? Engine::Handle<T>(found->Get<T>()) : Engine::Handle<T>();
}
