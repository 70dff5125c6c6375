#pragma once

#include <typeinfo>

#include "platform/engine/scene/World.h"

namespace Framework {

/// A service that lives in the launch scene, one of each kind.
class FrameworkComponent : public Engine::SceneBehaviour {
 public:
  /// The current world's component of that kind, or null. Once found it is remembered.
  template <class T>
  static T* Find() {
    Engine::World& world = Engine::World::Current();
    Engine::Handle<T>& known = world.Service<Known<T>>().Component;
    if (!known) known = world.Root().GetBelow<T>();
    return known;
  }

  /// Like `Find`, but throws `std::logic_error` when the launch scene lacks the component.
  template <class T>
  static T& Get() {
    T* component = Find<T>();
    if (!component) FailMissing(typeid(T));
    return *component;
  }

 private:
  template <class T>
  struct Known {
    Engine::Handle<T> Component;
  };

  [[noreturn]] static void FailMissing(const std::type_info& kind);
};

}  // namespace Framework
