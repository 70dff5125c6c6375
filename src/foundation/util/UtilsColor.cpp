/*
 * Parses a hexadecimal colour text into an opaque engine colour.
 */
#include "foundation/util/UtilsColor.h"

#include <charconv>
#include <cstdint>

namespace Halvora::UtilsColor {

Engine::Color GetColor(std::string_view text) {
  std::uint32_t bits = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), bits, 16);
  // Refuses trailing characters, a leading '#' and numbers beyond 32 bits.
  if (error != std::errc{} || end != text.end()) return {0, 0, 0, 0};

  // Shifts before masking: "FF8000" gives 255/255, 128/255 and 0.
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xff) / 255; };
  return {channel(16), channel(8), channel(0), 1};
}

}  // namespace Halvora::UtilsColor
