#pragma once

#include <concepts>
#include <cstddef>
#include <memory>

namespace Engine {

/// Base of everything that a `Handle` can point at.
class Trackable {
 public:
  Trackable() = default;
  Trackable(const Trackable&) = delete;
  Trackable& operator=(const Trackable&) = delete;

 protected:
  ~Trackable() { Expire(); }
  /// Empties every handle ahead of the destructor.
  void Expire() { *m_Alive = false; }

 private:
  template <class>
  friend class Handle;
  std::shared_ptr<bool> m_Alive = std::make_shared<bool>(true);
};

/// A pointer that owns nothing and reads null once its target is gone.
template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}
  Handle(T* target) : m_Target(target) {
    if (target) m_Alive = static_cast<const Trackable*>(target)->m_Alive;
  }
  Handle(T& target) : Handle(&target) {}

  T* Get() const { return m_Alive && *m_Alive ? m_Target : nullptr; }
  operator T*() const { return Get(); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

 private:
  T* m_Target = nullptr;
  std::shared_ptr<const bool> m_Alive;
};

}  // namespace Engine
