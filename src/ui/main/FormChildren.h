#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneObject.h"

/// Finds a form's children by their paths under its root. A path that the template lacks is an error that
/// names the form and the path, so a broken template fails when the form first opens.
class FormChildren {
 public:
  explicit FormChildren(Engine::SceneObject& root) : m_Root(root) {}

  Engine::SceneObject& At(std::string_view path) const {
    Engine::SceneObject* found = m_Root.Find(path);
    if (!found) throw std::runtime_error(m_Root.Name() + " has no child " + std::string(path));
    return *found;
  }
  void Object(std::string_view path, Engine::Handle<Engine::SceneObject>& into) const { into = &At(path); }
  /// The first component of that kind at or below the path.
  template <class T>
  void Get(std::string_view path, Engine::Handle<T>& into) const {
    T* component = At(path).template GetBelow<T>();
    if (!component) throw std::runtime_error(m_Root.Name() + " lacks a component at " + std::string(path));
    into = component;
  }

 private:
  Engine::SceneObject& m_Root;
};
