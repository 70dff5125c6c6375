#pragma once

#include <string>

#include "platform/engine/host/TimeSpan.h"

namespace Halvora::TimeSpanExtension {

/// A countdown: "01:05:09", or with units "01h:05m:09s". Whole days are dropped; a negative span reads zero.
std::string TimeFormat(Engine::TimeSpan span, bool unit);

/// An absence: "26h5m" or "45s", leaving out the parts that are zero.
std::string TimeFormatGuaJi(Engine::TimeSpan span);

}  // namespace Halvora::TimeSpanExtension
