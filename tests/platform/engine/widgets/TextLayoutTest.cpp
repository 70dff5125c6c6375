/*
 * Checks line breaking, truncation, placeholders, alignment and best fit on the quads that
 * LayOutText makes. Expected widths are measured from text instead of written as numbers, so the
 * cases do not hang on the font's exact measures.
 */
#include "platform/engine/widgets/TextLayout.h"

#include <gtest/gtest.h>

#include "platform/engine/widgets/TextMarkup.h"

namespace Engine {
namespace {

std::vector<Quad> Lay(std::string_view text, const TextStyle& style, Vec2 size) {
  QuadMesh mesh;
  LayOutText(text, style, {Vec2(0), size}, mesh);
  return mesh.quads;
}

/// The visible characters, with '|' where the pen goes back to the left.
std::u32string Lines(std::string_view text, const TextStyle& style, Vec2 size) {
  // Quads and characters are matched by index, which works only because each character has a quad,
  // even a space or part of a tag. Those have degenerate quads and are left out.
  const std::u32string characters = DecodeUtf8(text);
  std::u32string lines;
  // Starts far to the left, so that the first character does not count as a return of the pen.
  float left = -1000;
  for (size_t i = 0; const Quad& quad : Lay(text, style, size)) {
    const char32_t character = characters.at(i++);
    if (quad.IsDegenerate()) continue;
    if (std::exchange(left, quad.corners[0].position.x) > quad.corners[0].position.x) lines += U'|';
    lines += character;
  }
  return lines;
}

const TextStyle Plain{.size = 40, .alignment = TextAlignment::UpperLeft};

// The limit is wide enough to keep these short texts on one line.
float WidthOf(std::string_view text) {
  return MeasureText(text, Plain, 10000).x;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
  // The box is as wide as the fitting text. In the second case the space after "two" does not fit
  // and need not. The Chinese full stop may not begin a line, so it takes the character before it
  // along. Tags that are not understood stay visible as text.
  const struct {
    std::string_view text, fitting;
    std::u32string lines;
  } cases[] = {
      {"one two three", "one two th", U"onetwo|three"},
      {"one two three", "one two", U"onetwo|three"},
      {"one\ntwo", "one two three", U"one|two"},
      {"well-known", "well-kno", U"well-|known"},
      {"mmmmm", "mmm", U"mmm|mm"},
      {"小岛商店。好", "小岛商店", U"小岛商|店。好"},
      {"one <color=#ff0000>two</color> three", "one two", U"onetwo|three"},
      {"a<b> <color=red></color>", "a<b> <color=red></color>", U"a<b><color=red></color>"},
  };
  for (const auto& [text, fitting, lines] : cases) {
    EXPECT_EQ(Lines(text, Plain, {WidthOf(fitting), 500}), lines) << text;
  }
  // Without any room every letter is still laid out.
  EXPECT_EQ(Lay("narrow", Plain, Vec2(0)).size(), 6u);
}

TEST(TextLayout, TruncationDropsTheLinesBelowTheBox) {
  TextStyle style = Plain;
  style.truncates = true;
  EXPECT_EQ(Lines("aa\nbb\ncc", style, {500, 100}), U"aa|bb");
  // The first line stays even in a box too low for it.
  EXPECT_EQ(Lines("aa\nbb\ncc", style, {500, 10}), U"aa");
}

TEST(TextLayout, EveryCharacterHasAQuadAndAPlaceholderItsSize) {
  const std::string text = "金 <quad Size=30, Width=1.5>x\xFF\xE9";
  const std::vector<Quad> quads = Lay(text, Plain, {1000, 100});
  // Two characters, the 25 of the tag, the x, and one for each of the two bytes that are not valid
  // UTF-8. The tag's first character, at index 2, carries the blank of 30 * 1.5 = 45 by 30, and
  // the other 24 are degenerate, so x is at 27.
  ASSERT_EQ(quads.size(), 30u);
  const Vec2 blank = quads[2].corners[1].position - quads[2].corners[3].position;
  EXPECT_LT(glm::distance(blank, Vec2(45, 30)), 0.01f);
  EXPECT_EQ(quads[2].tint.a, 0);
  EXPECT_TRUE(quads[3].IsDegenerate());
  EXPECT_NEAR(quads[27].corners[0].position.x, quads[2].corners[1].position.x, 4);
  EXPECT_FLOAT_EQ(WidthOf("金"), 40) << "from the fallback, whose characters are square";
}

TEST(TextLayout, AlignmentSharesOutTheSpareRoom) {
  const Vec2 box(400, 300);
  const Vec2 spare = box - MeasureText("Hi", Plain, box.x);
  // How far the first letter moves from its upper left place. With y upwards, going to the bottom
  // is minus the whole spare height.
  const auto shift = [&](TextAlignment alignment) {
    return Lay("Hi", {.size = 40, .alignment = alignment}, box)[0].corners[0].position -
           Lay("Hi", Plain, box)[0].corners[0].position;
  };
  EXPECT_LT(glm::distance(shift(TextAlignment::UpperRight), spare * Vec2(1, 0)), 0.01f);
  EXPECT_LT(glm::distance(shift(TextAlignment::LowerCenter), spare * Vec2(0.5f, -1)), 0.01f);
}

TEST(TextLayout, BestFitTakesTheLargestSizeThatKeepsWordsWhole) {
  const TextStyle fitted{.bestFit = true, .minSize = 20, .maxSize = 60};
  // The first width was measured at size 40, so 40 is the largest that fits; the others run into
  // the maximum and the minimum. An equal face on the first letter shows that the same size was
  // used.
  for (const auto& [width, size] : {std::pair{WidthOf("Upgrade"), 40}, {2000.0f, 60}, {10.0f, 20}}) {
    EXPECT_EQ(Lay("Upgrade", fitted, {width, 500})[0].face, Lay("U", {.size = size}, Vec2(500))[0].face)
        << size;
  }
}

}  // namespace
}  // namespace Engine
