#pragma once

#include "platform/engine/scene/World.h"

namespace Engine {

/// The world's running behaviours of one kind, oldest first, so that drawing never walks the tree.
/// A behaviour joins when it is enabled and leaves when it is disabled.
template <class T>
class Roster {
 public:
  static Roster& Current() { return World::Current().Service<Roster>(); }

  void Join(T& member) { m_Members.push_back(&member); }
  void Leave(T& member) { std::erase(m_Members, &member); }

  auto begin() const { return m_Members.begin(); }
  auto end() const { return m_Members.end(); }

 private:
  std::vector<T*> m_Members;
};

}  // namespace Engine
