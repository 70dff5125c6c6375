/*
 * Turns characters into drawable glyphs with FreeType, in two stages. Font opens the files in
 * order of preference, and GlyphOf measures a character and caches its rectangle with one or two
 * GlyphPicture objects. No pixels are made there: a picture traces its contours again in
 * Rasterise, at the scale asked for then. Each face has a single glyph slot that every load
 * overwrites, so what Shape::Load returns must be used before the next load from that face.
 */
#include "platform/engine/assets/Font.h"

#include <SDL_filesystem.h>
#include <fmt/format.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>

#include "platform/engine/assets/Assets.h"

namespace Engine {
namespace {

/// FreeType measures outlines in 64ths of a pixel.
constexpr float Subpixels = 64;
/// Clear space around a glyph, in screen units, for its soft edge.
constexpr float Margin = 2;
/// Thickens a light face to sit beside a bold one, as a fraction of the font size.
constexpr float Thickening = 0.03f;

// FreeType's handles are pointer typedefs, so the pointer is stripped for unique_ptr to add back.
// The deleter is a plain function pointer and has to be passed in at construction.
template <class T>
using Owned = std::unique_ptr<std::remove_pointer_t<T>, void (*)(T)>;

/// A character's place in a font file.
struct Shape {
  FT_Face face;
  FT_UInt index;

  /// Measured in font units; valid until the face loads another.
  FT_GlyphSlot Load() const {
    FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE);
    return face->glyph;
  }
  float Em() const { return face->units_per_EM; }
};

// Keeps a face handle that belongs to the font's library, so it can draw only while the font
// lives. An outline of 0 draws the letter itself.
class GlyphPicture final : public Picture {
 public:
  GlyphPicture(Shape shape, int size, float outline, Vec2 min, Vec2 max)
      : m_Shape(shape), m_FontSize(static_cast<float>(size)), m_Outline(outline), m_Min(min), m_Max(max) {}

  Vec2 Size() const override { return m_Max - m_Min; }

  Bitmap Rasterise(float scale) const override {
    // Rounding up keeps a partly covered last row and column: 18.6 by 20.6 units at scale 1.5 is
    // 27.9 by 30.9 pixels, held in a bitmap of 28 by 31.
    const glm::ivec2 size(glm::ceil(Size() * scale));
    std::vector<std::uint8_t> coverage(static_cast<std::size_t>(size.x * size.y));
    FT_Bitmap target{};
    target.width = static_cast<unsigned>(size.x);
    target.rows = static_cast<unsigned>(size.y);
    target.pitch = size.x;
    target.buffer = coverage.data();
    target.num_grays = 256;
    target.pixel_mode = FT_PIXEL_MODE_GRAY;

    // Without a glyph the zeroed coverage stays as it is, and the picture comes out transparent.
    if (const Owned<FT_Glyph> glyph = Trace(scale)) {
      FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph.get())->outline;
      // Moves the rectangle's left edge to x = 0 and its top to the bitmap's upper edge, because
      // FreeType's y axis points up. With a height of 31, a top at 17.3 units and scale 1.5, the
      // baseline lands 31 - 25.95 = 5.05 pixels above the bottom, and the slack from rounding up
      // falls below the glyph.
      FT_Outline_Translate(&outline, std::lround(-m_Min.x * scale * Subpixels),
                           std::lround((static_cast<float>(size.y) - m_Max.y * scale) * Subpixels));
      FT_Outline_Get_Bitmap(glyph->library, &outline, &target);
    }

    Bitmap bitmap{size.x, size.y, Size() * scale, {}};
    bitmap.pixels.reserve(coverage.size());
    // Premultiplied white has its coverage in all four channels.
    for (const std::uint8_t value : coverage) bitmap.pixels.push_back({value, value, value, value});
    return bitmap;
  }

 private:
  /// The contours in pixels, grown by the outline's width.
  Owned<FT_Glyph> Trace(float scale) const {
    const FT_GlyphSlot slot = m_Shape.Load();
    const float emInSubpixels = m_FontSize * scale * Subpixels;
    // A 16.16 fixed-point factor from font units to subpixels. Size 32 at scale 2 makes an em of
    // 4096 subpixels; with 1000 units to the em the factor is 4.096, so 500 units become 2048
    // subpixels, or 32 pixels.
    const FT_Fixed factor = std::lround(emInSubpixels / m_Shape.Em() * 0x10000);
    const FT_Matrix matrix{factor, 0, 0, factor};
    // This changes the outline inside the face's slot, so each trace must begin with a fresh Load.
    FT_Outline_Transform(&slot->outline, &matrix);
    if (!(m_Shape.face->style_flags & FT_STYLE_FLAG_BOLD)) {
      const FT_Pos extra = std::lround(emInSubpixels * Thickening);
      FT_Outline_Embolden(&slot->outline, extra);
      // Emboldening grows the outline up and to the right; moving it back by half spreads the
      // growth evenly, which is what the margin in GlyphOf allows for.
      FT_Outline_Translate(&slot->outline, -extra / 2, -extra / 2);
    }

    FT_Glyph glyph = nullptr;
    FT_Stroker stroker = nullptr;
    if (FT_Get_Glyph(slot, &glyph) == 0 && m_Outline > 0 && FT_Stroker_New(slot->library, &stroker) == 0) {
      FT_Stroker_Set(stroker, std::lround(m_Outline * scale * Subpixels), FT_STROKER_LINECAP_ROUND,
                     FT_STROKER_LINEJOIN_ROUND, 0);
      // The outside border alone is a larger solid letter, not a hollow ring. The call replaces
      // the glyph and frees the one it was given.
      FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
      FT_Stroker_Done(stroker);
    }
    return {glyph, FT_Done_Glyph};
  }

  Shape m_Shape;
  float m_FontSize;
  float m_Outline;
  Vec2 m_Min;
  Vec2 m_Max;
};

std::filesystem::path FontFolder() {
  // SDL hands over a string that SDL_free must release, or null, in which case the working
  // directory is used.
  const std::unique_ptr<char, void (*)(void*)> program(SDL_GetBasePath(), SDL_free);
  return std::filesystem::path(program ? program.get() : ".") / "fonts";
}

}  // namespace

struct Font::Faces {
  /// Owns the faces.
  Owned<FT_Library> library{nullptr, [](FT_Library library) { FT_Done_FreeType(library); }};
  // Plain handles, since closing the library closes them too. Find needs at least one, which the
  // constructor ensures by refusing an empty list of files.
  std::vector<FT_Face> list;

  /// A character that no face has gets the first face's mark for a missing one.
  Shape Find(char32_t character) const {
    for (const FT_Face face : list) {
      if (const FT_UInt index = FT_Get_Char_Index(face, character)) return {face, index};
    }
    return {list.front(), 0};
  }
};

Font::Font(const std::vector<std::filesystem::path>& files) : m_Faces(std::make_unique<Faces>()) {
  FT_Library library = nullptr;
  if (files.empty() || FT_Init_FreeType(&library) != 0) throw AssetError("cannot start a font");
  // Handing over the library before any face is opened lets a throw below release it along with
  // the faces opened so far.
  m_Faces->library.reset(library);
  for (const auto& file : files) {
    if (FT_New_Face(library, file.c_str(), 0, &m_Faces->list.emplace_back()) != 0) {
      throw AssetError(fmt::format("{}: cannot read the font", file.string()));
    }
  }
  const Shape capital = m_Faces->Find('H');
  m_CapitalHeight = static_cast<float>(capital.Load()->metrics.horiBearingY) / capital.Em();
}

Font::~Font() = default;

const Font& Font::Default() {
  // Built on the first call. If a file cannot be read, the exception leaves the font unbuilt and
  // the next call tries again.
  static const Font font({FontFolder() / "Quicksand-Bold.ttf", FontFolder() / "wqy-microhei.ttc"});
  return font;
}

float Font::Advance(char32_t character) const {
  const auto [entry, added] = m_Advances.try_emplace(character);
  if (added) {
    const Shape shape = m_Faces->Find(character);
    // An advance of 600 units in an em of 1000 gives 0.6. The thickening of light faces is not
    // added.
    entry->second = static_cast<float>(shape.Load()->metrics.horiAdvance) / shape.Em();
  }
  return entry->second;
}

const Glyph& Font::GlyphOf(char32_t character, int size, float outline) const {
  // Map entries never move, so the returned reference survives later insertions.
  const auto [entry, added] = m_Glyphs.try_emplace({character, size, outline});
  Glyph& glyph = entry->second;
  if (!added) return glyph;

  const Shape shape = m_Faces->Find(character);
  const FT_Glyph_Metrics& metrics = shape.Load()->metrics;
  // A blank, such as a space, stays cached with null pictures and an empty rectangle.
  if (metrics.width == 0) return glyph;

  const float unit = static_cast<float>(size) / shape.Em();
  // Both pictures get room for the outline, so their corners agree and they line up when drawn
  // together. At size 20 with an outline of 1, the margin is 2 + 1 + 0.3 = 3.3 units.
  const float margin = Margin + outline + static_cast<float>(size) * Thickening / 2;
  glyph.min = Vec2(metrics.horiBearingX, metrics.horiBearingY - metrics.height) * unit - margin;
  glyph.max = Vec2(metrics.horiBearingX + metrics.width, metrics.horiBearingY) * unit + margin;
  glyph.face = std::make_unique<GlyphPicture>(shape, size, 0.0f, glyph.min, glyph.max);
  if (outline > 0) glyph.outline = std::make_unique<GlyphPicture>(shape, size, outline, glyph.min, glyph.max);
  return glyph;
}

}  // namespace Engine
