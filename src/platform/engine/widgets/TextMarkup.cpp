/*
 * Turns UTF-8 text into code points and marks each one as a letter, markup or a placeholder.
 * `ReadMarkup` decodes the whole text, then walks it once and asks `TagAt` for a tag at each
 * position outside a tag already recognised; the other helpers read colours and numbers from that
 * lower-cased tag. One entry is kept per code point, so an index into the result is also an index
 * into `DecodeUtf8` of the same text.
 */
#include "platform/engine/widgets/TextMarkup.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace Engine {
namespace {

using Role = MarkedCharacter::Role;

constexpr char32_t Replacement = U'\uFFFD';
constexpr std::size_t LongestTag = 64;

/// The lower-case text between the angle brackets that open `rest`; empty if they hold no possible tag.
std::string TagAt(std::u32string_view rest) {
  std::string tag;
  if (!rest.starts_with(U'<')) return tag;
  // The closing bracket must be among the 64 characters after `<`, which bounds the scan for a `<`
  // that opens nothing.
  for (const char32_t code : rest.substr(1, LongestTag)) {
    if (code == U'>') return tag;
    // Giving up above `~` also means that the narrowing to `char` below loses nothing.
    if (code == U'<' || code > U'~') break;
    tag += static_cast<char>(code >= U'A' && code <= U'Z' ? code - U'A' + U'a' : code);
  }
  return {};
}

std::optional<Color> RunColorOf(std::string_view tag) {
  constexpr std::string_view Opening = "color=#";
  if (!tag.starts_with(Opening)) return std::nullopt;
  const std::string_view digits = tag.substr(Opening.size());
  std::uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // `from_chars` stops at the first character that is no hex digit, so only a stop at `end` shows
  // that all of them were digits.
  if ((digits.size() != 6 && digits.size() != 8) ||
      std::from_chars(digits.data(), end, value, 16).ptr != end) {
    return std::nullopt;
  }
  // Six digits get an opaque alpha: ff8000 becomes 0xFF8000FF, which is red 1, green 128/255, blue
  // 0, alpha 1.
  if (digits.size() == 6) value = value << 8 | 0xFF;
  const auto channel = [&](int shift) { return static_cast<float>(value >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

float NumberAfter(std::string_view tag, std::string_view name, float otherwise) {
  float value = otherwise;
  if (const std::size_t at = tag.find(name); at != std::string_view::npos) {
    std::from_chars(tag.data() + at + name.size(), tag.data() + tag.size(), value);
  }
  // `from_chars` leaves `value` alone when it finds no number but does accept "inf" and "nan", so
  // those and negative numbers are turned back into `otherwise` here.
  return std::isfinite(value) && value >= 0 ? value : otherwise;
}

}  // namespace

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string decoded;
  while (!text.empty()) {
    const auto lead = static_cast<unsigned char>(text.front());
    const auto ones = static_cast<std::size_t>(std::countl_one(lead));
    // The count of leading one bits gives the sequence length, and the shifted mask strips them.
    // For E4 B8 AD, `ones` is 3 and the code grows from 0x4 to 0x138 to 0x4E2D.
    char32_t code = lead & 0x7F >> ones;
    std::size_t length = 1;
    for (; length < std::min(ones, text.size()) && (text[length] & 0xC0) == 0x80; ++length) {
      code = code << 6 | (text[length] & 0x3F);
    }
    // A lone continuation byte has `ones` 1 and is refused. A sequence cut short gives one
    // replacement for the lead and the continuation bytes it did have.
    const bool wellFormed = ones == 0 || (ones >= 2 && ones <= 4 && length == ones);
    decoded += wellFormed ? code : Replacement;
    text.remove_prefix(length);
  }
  return decoded;
}

std::vector<MarkedCharacter> ReadMarkup(std::string_view text, int fontSize) {
  const std::u32string codes = DecodeUtf8(text);
  std::vector<MarkedCharacter> characters;
  characters.reserve(codes.size());
  // Open colour runs, innermost last, so that closing one brings back the colour around it.
  std::vector<Color> runs;
  std::size_t markupEnd = 0;

  for (std::size_t i = 0; i < codes.size(); ++i) {
    MarkedCharacter& character = characters.emplace_back(MarkedCharacter{codes[i], Role::Markup});
    // The rest of a recognised tag keeps the role `Markup` that it was created with.
    if (i < markupEnd) continue;

    const std::string tag = TagAt(std::u32string_view(codes).substr(i));
    if (const auto color = RunColorOf(tag)) {
      runs.push_back(*color);
    } else if (tag == "/color" && !runs.empty()) {
      runs.pop_back();
    } else if (tag.starts_with("quad ")) {
      const float height = NumberAfter(tag, "size=", static_cast<float>(fontSize));
      character.role = Role::Placeholder;
      // `<quad size=30 width=1.5>` gives a width of 45 and a height of 30, since the width is a
      // factor of the height.
      character.size = {height * NumberAfter(tag, "width=", 1), height};
    } else {
      character.role = Role::Letter;
      if (!runs.empty()) character.runColor = runs.back();
      // `markupEnd` stays put, so the next character is examined for a tag of its own.
      continue;
    }
    // The 2 counts the angle brackets: "/color" has 6 characters, so its tag covers 8 entries from
    // `i`.
    markupEnd = i + tag.size() + 2;
  }
  return characters;
}

}  // namespace Engine
