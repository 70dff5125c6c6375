#pragma once

#include <any>

namespace Framework {

/// What a caller hands to a load, an entity or a form, and gets back in the notification.
/// It is read back by the exact type that was put in: a record by value, a shared record as its pointer.
using UserData = std::any;

/// The value of that type, or null when the user data is empty or of another type.
template <class T>
const T* As(const UserData& userData) {
  return std::any_cast<T>(&userData);
}

/// Whether the user data is this very value, such as the pointer with which a caller marked its request.
template <class T>
bool Holds(const UserData& userData, const T& value) {
  const T* held = As<T>(userData);
  return held && *held == value;
}

}  // namespace Framework
