#pragma once

#include <functional>
#include <utility>

namespace Halvora::UtilsEvent {

/// Calls the action if there is one.
template <class Signature, class... Args>
void Excute(const std::function<Signature>& action, Args&&... arguments) {
  if (action) action(std::forward<Args>(arguments)...);
}

}  // namespace Halvora::UtilsEvent
