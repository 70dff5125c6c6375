#pragma once

#include <SDL.h>

#include <memory>

namespace Engine {

template <auto Free>
struct SdlDeleter {
  void operator()(auto* object) const { Free(object); }
};

/// Owns an SDL object, given the function that frees it.
template <class T, auto Free>
using SdlPointer = std::unique_ptr<T, SdlDeleter<Free>>;

}  // namespace Engine
