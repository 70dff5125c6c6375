#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Math.h"

namespace Engine {

/// A byte that is not part of a well-formed sequence becomes the replacement character.
std::u32string DecodeUtf8(std::string_view text);

/// One character of a text, with what the markup around it makes of it.
struct MarkedCharacter {
  enum class Role { Letter, Markup, Placeholder };

  char32_t code = 0;
  Role role = Role::Letter;
  std::optional<Color> runColor{};
  /// A placeholder's width and height, in screen units at the text's own font size.
  Vec2 size{0};
};

/// Reads `<color=#rrggbb[aa]>` ... `</color>` and `<quad Size=30 Width=1.5>`, whose `<` becomes a blank
/// 30 high and 1.5 times as wide. Anything else in angle brackets is ordinary text.
/// The result has one entry for every character, markup included.
std::vector<MarkedCharacter> ReadMarkup(std::string_view text, int fontSize);

}  // namespace Engine
