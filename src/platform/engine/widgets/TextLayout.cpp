/*
 * Turns marked-up text into quads. A Paragraph holds the parsed characters; Break or BreakToFit
 * must divide them into lines before Size, Truncate or Emit has anything to work on. LayOutText
 * runs that whole path for a box, while MeasureText stops at the size. Both use the same line
 * breaking, so a measured text breaks alike when it is laid out at the same size and width.
 */
#include "platform/engine/widgets/TextLayout.h"

#include <algorithm>

#include "platform/engine/assets/Font.h"
#include "platform/engine/widgets/TextMarkup.h"

namespace Engine {
namespace {

using Role = MarkedCharacter::Role;

/// As a fraction of the font size.
constexpr float LineHeight = 1.2f;
constexpr int LargestSize = 500;
/// Lets a text fit a box that was given exactly its measured size.
constexpr float Tolerance = 0.01f;

bool IsSpace(char32_t code) {
  return code == U' ' || code == U'\u3000';
}

bool IsIdeographic(char32_t code) {
  return (code >= U'\u2E80' && code <= U'\u9FFF') || (code >= U'\uFF00' && code <= U'\uFFEF');
}

bool MayBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view NeverFirst = U"，。、！？：；）》」,.!?:;)%";
  // Closing punctuation stays with the character before it, unless a space separates them.
  if (NeverFirst.find(after) != std::u32string_view::npos && !IsSpace(before)) return false;
  // A hyphen allows a break before a letter but not before a digit, which keeps -5 and 10-12
  // whole.
  return IsSpace(before) || (before == U'-' && after > U'9') || IsIdeographic(before) || IsIdeographic(after);
}

/// A text broken into lines at one font size.
class Paragraph {
 public:
  Paragraph(std::string_view text, const TextStyle& style)
      : m_Characters(ReadMarkup(text, style.size)),
        m_Style(style),
        m_Font(style.font ? *style.font : Font::Default()) {}

  void Break(int fontSize, float width) {
    m_FontSize = std::clamp(fontSize, 1, LargestSize);
    m_SplitsWord = false;
    m_Lines.clear();
    // Each line starts where the last one ended. LineFrom takes in at least one character, or this
    // would not finish.
    for (std::size_t begin = 0; begin < m_Characters.size(); begin = m_Lines.back().end) {
      m_Lines.push_back(LineFrom(begin, width));
    }
  }

  /// Settles on the smallest size when none fits.
  void BreakToFit(Vec2 box) {
    int size = std::min(m_Style.maxSize, LargestSize);
    do {
      Break(size, box.x);
    } while (!Fits(box) && --size >= std::max(m_Style.minSize, 1));
  }

  // Drops whole lines from the end but keeps the first, even in a box too low for it.
  void Truncate(float height) {
    while (m_Lines.size() > 1 && Size().y > height + Tolerance) m_Lines.pop_back();
  }

  Vec2 Size() const {
    if (m_Lines.empty()) return Vec2(0);
    // The first line takes the plain line height and only the further ones the line spacing. Three
    // lines at size 20 and spacing 1 are 24 + 48 = 72 high.
    return {std::ranges::max(m_Lines, {}, &Line::width).width,
            Em() * LineHeight + LineStep() * static_cast<float>(m_Lines.size() - 1)};
  }

  void Emit(const Rect& box, std::vector<Quad>& quads) const {
    const int alignment = static_cast<int>(m_Style.alignment);
    // Needs the alignments numbered row by row from the upper left. LowerCenter is 7, which gives
    // (1, 2) / 2: half the spare width before the text and all the spare height above it.
    const Vec2 slackBefore = Vec2(alignment % 3, alignment / 3) / 2.0f;
    const float top = box.max.y - (box.Size().y - Size().y) * slackBefore.y;
    // Capitals and digits stand in the middle of their line, so that a label looks centred on its button.
    Vec2 pen(0, top - Em() * (LineHeight + m_Font.CapitalHeight()) / 2);
    for (const Line& line : m_Lines) {
      pen.x = box.min.x + (box.Size().x - line.width) * slackBefore.x;
      for (std::size_t i = line.begin; i < line.end; ++i) {
        // Markup and control characters get a quad as well, though an empty one, so that quad n
        // still belongs to character n.
        quads.push_back(QuadOf(m_Characters[i], pen));
        pen.x += Advance(m_Characters[i]);
      }
      pen.y -= LineStep();
    }
  }

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;
    /// Without the spaces at its end.
    float width;
  };

  float Em() const { return static_cast<float>(m_FontSize); }
  float LineStep() const { return Em() * LineHeight * m_Style.lineSpacing; }

  // A size that cuts through a word does not fit, even if the lines would; best fit then goes on
  // to a smaller one.
  bool Fits(Vec2 box) const { return !m_SplitsWord && glm::all(glm::lessThanEqual(Size(), box + Tolerance)); }

  Vec2 PlaceholderSize(const MarkedCharacter& character) const {
    // Keeps a placeholder in proportion to the letters: 40 wide in a style of size 20 becomes 20
    // when the text shrinks to 10.
    return character.size * Em() / static_cast<float>(std::max(m_Style.size, 1));
  }

  float Advance(const MarkedCharacter& character) const {
    if (character.role == Role::Placeholder) return PlaceholderSize(character).x;
    return character.role == Role::Letter && character.code >= U' ' ? m_Font.Advance(character.code) * Em()
                                                                    : 0;
  }

  Line LineFrom(std::size_t begin, float width) {
    Line line{begin, begin, 0};
    std::optional<Line> atLastBreak;
    float pen = 0;
    char32_t previous = 0;
    // Testing the previous character puts a line feed at the end of the line it closes.
    for (; line.end < m_Characters.size() && previous != U'\n'; ++line.end) {
      const MarkedCharacter& character = m_Characters[line.end];
      // Leaves `previous` alone, so the break rules see the characters on both sides of a tag as
      // neighbours.
      if (character.role == Role::Markup) continue;
      pen += Advance(character);
      if (!IsSpace(character.code) && character.code >= U' ') {
        // Waits until the line has visible width, so even a character wider than the box is placed
        // and the text moves on.
        if (m_Style.wraps && line.width > 0) {
          // Saved before this character is counted, so the line would end just ahead of it, at the
          // width of what is already visible.
          if (MayBreakBetween(previous, character.code)) atLastBreak = line;
          if (pen > width + Tolerance) {
            // With no earlier break the word is cut before this character, and Fits hears of it.
            m_SplitsWord |= !atLastBreak;
            return atLastBreak.value_or(line);
          }
        }
        // Spaces move the pen but do not reach this line, so they widen a line only when something
        // visible follows.
        line.width = pen;
      }
      previous = character.code;
    }
    return line;
  }

  Quad QuadOf(const MarkedCharacter& character, Vec2 pen) const {
    if (character.role == Role::Placeholder) {
      const Vec2 size = PlaceholderSize(character);
      // Centres the placeholder on the height of the capitals rather than on the baseline.
      const Vec2 corner(pen.x, pen.y + (Em() * m_Font.CapitalHeight() - size.y) / 2);
      Quad blank = Quad::Between(corner, corner + size);
      // Invisible, but the quad still marks the place and size.
      blank.tint.a = 0;
      return blank;
    }
    if (character.role == Role::Markup || character.code < U' ') return Quad::Between(pen, pen);

    const Glyph& glyph = m_Font.GlyphOf(character.code, m_FontSize, std::clamp(m_Style.outline, 0.0f, Em()));
    Quad quad = Quad::Between(pen + glyph.min, pen + glyph.max);
    quad.face = glyph.face.get();
    quad.outline = glyph.outline.get();
    quad.tint = character.runColor.value_or(quad.tint);
    // Set only for characters whose colour comes from the markup.
    quad.keepsHue = character.runColor.has_value();
    return quad;
  }

  std::vector<MarkedCharacter> m_Characters;
  // Held by reference, so a Paragraph must not outlive its style or font.
  const TextStyle& m_Style;
  const Font& m_Font;
  int m_FontSize = 1;
  bool m_SplitsWord = false;
  std::vector<Line> m_Lines;
};

}  // namespace

void LayOutText(std::string_view text, const TextStyle& style, const Rect& box, QuadMesh& mesh) {
  Paragraph paragraph(text, style);
  // Best fit starts from maxSize and does not look at style.size.
  style.bestFit ? paragraph.BreakToFit(box.Size()) : paragraph.Break(style.size, box.Size().x);
  if (style.truncates) paragraph.Truncate(box.Size().y);
  mesh.quads.clear();
  mesh.outlineColor = style.outlineColor;
  paragraph.Emit(box, mesh.quads);
}

Vec2 MeasureText(std::string_view text, const TextStyle& style, float width) {
  Paragraph paragraph(text, style);
  // Measures at the plain size even when the style asks for best fit, since there is no height to
  // fit into.
  paragraph.Break(style.size, width);
  return paragraph.Size();
}

}  // namespace Engine
