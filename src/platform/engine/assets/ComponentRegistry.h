#pragma once

#include <map>
#include <string>

#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {

/// The world's service that knows the components which templates may name.
class ComponentRegistry {
 public:
  static ComponentRegistry& Current();

  template <class T>
  void Add(std::string name) {
    m_Makers[std::move(name)] = []() -> std::unique_ptr<SceneBehaviour> { return std::make_unique<T>(); };
  }

 private:
  friend class Templates;
  std::map<std::string, std::unique_ptr<SceneBehaviour> (*)(), std::less<>> m_Makers;
};

}  // namespace Engine
