#pragma once

#include <string_view>

#include "platform/engine/render/QuadMesh.h"

namespace Engine {

class Font;

enum class TextAlignment {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

/// Everything but the words and their colour that decides how a text looks. Sizes are in screen units.
struct TextStyle {
  /// Null for the default font.
  const Font* font = nullptr;
  int size = 36;
  TextAlignment alignment = TextAlignment::MiddleCenter;
  /// Breaks lines at spaces, after hyphens and between Chinese characters; inside a word only if it must.
  bool wraps = true;
  /// Leaves out the lines below the box; the first line always shows.
  bool truncates = false;
  /// Uses, in place of `size`, the largest size from `minSize` to `maxSize` that fits the box.
  bool bestFit = false;
  int minSize = 20;
  int maxSize = 36;
  float lineSpacing = 1;
  float outline = 0;
  Color outlineColor{0, 0, 0, 1};

  bool operator==(const TextStyle&) const = default;
};

/// Fills the mesh with one quad for each character of the UTF-8 text, in order. The quads of markup and
/// white space are degenerate, a placeholder's is transparent, and truncated characters have none.
void LayOutText(std::string_view text, const TextStyle& style, const Rect& box, QuadMesh& mesh);

/// The size that the text takes at `style.size` when its lines may be `width` long.
Vec2 MeasureText(std::string_view text, const TextStyle& style, float width);

}  // namespace Engine
