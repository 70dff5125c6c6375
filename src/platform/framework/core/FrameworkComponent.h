#pragma once

#include <stdexcept>
#include <string>
#include <typeinfo>

#include "platform/engine/scene/SceneBehaviour.h"

namespace Framework {

/// A service that lives in the launch scene, one of each kind.
class FrameworkComponent : public Engine::SceneBehaviour {
 public:
  /// The current world's component of that kind, or null.
  template <class T>
  static T* Find();

  /// Like `Find`, but throws when the launch scene lacks the component.
  template <class T>
  static T& Get();
};

}  // namespace Framework
