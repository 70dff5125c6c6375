/*
 * Shifts the corners of each character's quad sideways by a multiple of Spacing that depends on
 * its place in the line. The text is split into lines first, each a range in a virtual stream of
 * six vertices to a character, and the ranges are then mapped back to quads. The quads are taken
 * to follow the decoded characters one to one, line breaks included.
 */
#include "ui/core/localization/UITextSpacing.h"

#include <vector>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/widgets/Text.h"
#include "platform/engine/widgets/TextMarkup.h"

using Engine::TextAlignment;

namespace {

constexpr int VerticesPerCharacter = 6;

UITextSpacing::HorizontalAligmentType AlignmentOf(TextAlignment alignment) {
  using enum UITextSpacing::HorizontalAligmentType;
  switch (alignment) {
    case TextAlignment::UpperLeft:
    case TextAlignment::MiddleLeft:
    case TextAlignment::LowerLeft:
      return Left;
    case TextAlignment::UpperCenter:
    case TextAlignment::MiddleCenter:
    case TextAlignment::LowerCenter:
      return Center;
    default:
      return Right;
  }
}

/// The vertex ranges of the lines, from their lengths in characters.
std::vector<UITextSpacing::Line> LinesOf(const std::u32string& text) {
  // For "ab", a break and "c", the lengths are 2 and 1, and the ranges become 0 to 17, where the
  // break takes the last six, and 18 to 23. An empty last line ends one before its start, so the
  // loop in ModifyMesh passes over it.
  std::vector<int> lengths{0};
  for (const char32_t character : text) {
    if (character == U'\n') {
      lengths.push_back(0);
    } else {
      ++lengths.back();
    }
  }
  std::vector<UITextSpacing::Line> lines;
  const int count = static_cast<int>(lengths.size());
  for (int i = 0; i < count; ++i) {
    const int length = VerticesPerCharacter * lengths[i];
    if (i == 0) {
      lines.emplace_back(0, length + VerticesPerCharacter - 1);
    } else {
      const int previousEnd = lines.back().endVertexIndex();
      lines.emplace_back(previousEnd + 1, previousEnd + length + (i + 1 < count ? VerticesPerCharacter : 0));
    }
  }
  return lines;
}

}  // namespace

void UITextSpacing::Declare(Engine::Fields& fields) {
  fields.Field("spacing", Spacing);
}

void UITextSpacing::ModifyMesh(Engine::QuadMesh& mesh) {
  if (!IsRunning() || mesh.quads.empty()) return;
  const auto* text = Object().Get<Engine::Text>();
  if (!text) {
    Engine::Log::Error("Missing Text component");
    return;
  }
  const HorizontalAligmentType alignment = AlignmentOf(text->Style().alignment);
  // Decoding first makes a character of several bytes count once, in step with its single quad.
  const std::vector<Line> lines = LinesOf(Engine::DecodeUtf8(text->Content()));
  const int streamLength = static_cast<int>(mesh.quads.size()) * VerticesPerCharacter;
  for (size_t i = 0; i < lines.size(); ++i) {
    const int s = lines[i].startVertexIndex();
    const int k = lines[i].endVertexIndex() - s + (i + 1 == lines.size() ? VerticesPerCharacter : 0);
    // The second bound stops at the end of the mesh when it holds fewer quads than the text has
    // characters.
    for (int v = s; v <= lines[i].endVertexIndex() && v < streamLength; ++v) {
      const int position = v % VerticesPerCharacter;
      // Stream positions 3 and 5 repeat corners 2 and 0.
      if (position == 3 || position == 5) continue;
      float m = 0;
      switch (alignment) {
        case HorizontalAligmentType::Left:
          // Integer division gives the character's index in its line: with Spacing 2 the third
          // character moves by 4.
          m = static_cast<float>((v - s) / 6);
          break;
        case HorizontalAligmentType::Center:
          // For "ab" before a break, k is 17 and the shifts are -0.5 and 0.5; for "abc" before a
          // break, k is 23 and they are -1, 0 and 1.
          m = ((k / 6) % 2 == 0 ? 0.5f : 0.0f) + static_cast<float>((v - s) / 6 - k / 12);
          break;
        case HorizontalAligmentType::Right:
          m = static_cast<float>((v - s - k) / 6 + 1);
          break;
      }
      // Positions 0, 1, 2 and 4 remain and stand for corners 0, 1, 2 and 3, so each corner moves
      // once. Moving the repeated ones as well would distort the glyph.
      mesh.quads[v / VerticesPerCharacter].corners[position == 4 ? 3 : position].position.x += Spacing * m;
    }
  }
}
