#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "platform/engine/assets/Picture.h"

namespace Engine {

/// One character at one size. Its two pictures are white and cover the same rectangle.
struct Glyph {
  /// The corners of the pictures, from the pen's place on the baseline.
  Vec2 min{0};
  Vec2 max{0};
  /// Null for a blank character.
  std::unique_ptr<Picture> face;
  /// Null without an outline.
  std::unique_ptr<Picture> outline;
};

/// A typeface with its fallbacks: each character comes from the first file that has it.
class Font {
 public:
  /// Throws AssetError if a file cannot be read.
  explicit Font(const std::vector<std::filesystem::path>& files);
  ~Font();

  /// The rounded bold face with a fallback for Chinese, from the folder "fonts" beside the program.
  static const Font& Default();

  /// How far the pen moves after the character, as a fraction of the font size.
  float Advance(char32_t character) const;

  /// The height of a capital letter, as a fraction of the font size.
  float CapitalHeight() const { return m_CapitalHeight; }

  /// The glyph lives as long as the font. The outline's width is in screen units.
  const Glyph& GlyphOf(char32_t character, int size, float outline) const;

 private:
  struct Faces;

  std::unique_ptr<Faces> m_Faces;
  float m_CapitalHeight = 0;
  mutable std::unordered_map<char32_t, float> m_Advances;
  mutable std::map<std::tuple<char32_t, int, float>, Glyph> m_Glyphs;
};

}  // namespace Engine
