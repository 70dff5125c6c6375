/*
 * Holds the throwing half of `FrameworkComponent::Get`, so that the header needs neither the
 * formatter nor the exception class.
 */
#include "platform/framework/core/FrameworkComponent.h"

#include <stdexcept>

#include "platform/framework/text/Format.h"

namespace Framework {

// `name()` is the compiler's own spelling of the type, which may be mangled.
void FrameworkComponent::FailMissing(const std::type_info& kind) {
  throw std::logic_error(Format("The launch scene has no component '{0}'.", kind.name()));
}

}  // namespace Framework
