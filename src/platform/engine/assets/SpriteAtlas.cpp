/*
 * Loads atlases of SVG sprites and looks sprites up by name. Load keeps one atlas per asset path
 * in a service of the current world; building one parses its file and passes each listed drawing,
 * alone or from a folder, to Add, which checks it and stores its text. Nothing is rasterised here.
 * Templates reach all this through FromText, which turns a written name into a pointer to a
 * sprite.
 */
#include "platform/engine/assets/SpriteAtlas.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/World.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

constexpr float LongestSide = 4096;

struct LoadedAtlases {
  std::map<std::string, SpriteAtlas, std::less<>> byAsset;
};

// The width and height attributes win, and either one falls back to the viewBox: if its last two
// numbers are 24 and 16, a drawing without both attributes is 24 by 16.
Vec2 DrawingSize(const std::string& svg, const std::string& asset) {
  pugi::xml_document document;
  if (const auto result = document.load_string(svg.c_str()); !result) {
    const auto end = svg.begin() + std::min(result.offset, std::ssize(svg));
    // The line number is one more than the newlines before the place where parsing stopped.
    throw AssetError(
        fmt::format("{}:{}: {}", asset, std::count(svg.begin(), end, '\n') + 1, result.description()));
  }
  const pugi::xml_node root = document.child("svg");
  Vec4 view(0);
  if (const auto viewBox = root.attribute("viewBox")) FromText(viewBox.value(), view);
  const Vec2 size(root.attribute("width").as_float(view.z), root.attribute("height").as_float(view.w));
  // Written as a negated test so that a NaN is refused as well.
  if (!(size.x >= 1 && size.y >= 1 && size.x <= LongestSide && size.y <= LongestSide)) {
    throw AssetError(fmt::format("{}: needs an svg element of 1 to {} units a side", asset, LongestSide));
  }
  return size;
}

}  // namespace

const SpriteAtlas& SpriteAtlas::Load(std::string_view asset) {
  // Builds the atlas only if the path is new. When building throws, nothing is stored, so a later
  // call reads the file again.
  return World::Current()
      .Service<LoadedAtlases>()
      .byAsset.try_emplace(std::string(asset), asset)
      .first->second;
}

SpriteAtlas::SpriteAtlas(std::string_view asset) {
  const TemplateNode root = TemplateNode::Parse(Assets::Current().ReadText(asset), asset);
  if (root.kind != "SpriteAtlas") root.Fail("an atlas begins with a SpriteAtlas");
  const std::string base = fs::path(asset).parent_path();
  Fields::Read(root, nullptr, [&](Fields& fields) {
    // Single sprites come before folders, so a border given here stays when a folder brings up the
    // same drawing again.
    fields.Each("Sprite", [&](Fields& sprite) { ReadSprite(sprite, base); });
    fields.Each("Folder", [&](Fields& folder) { ReadFolder(folder, base); });
  });
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
  const auto found = m_Sprites.find(name);
  return found == m_Sprites.end() ? nullptr : &found->second;
}

void SpriteAtlas::ReadFolder(Fields& fields, const std::string& base) {
  std::string path;
  fields.Required("path", path);
  const fs::path folder = fs::path(base) / path;
  // Looks at the folder itself, not at folders inside it. The file name is joined to the asset
  // folder again, because Add reads by asset path and not by the path on disk.
  for (const auto& entry : fs::directory_iterator(Assets::Current().Path(folder.native()))) {
    if (entry.path().extension() == ".svg") Add(folder / entry.path().filename(), {});
  }
}

void SpriteAtlas::ReadSprite(Fields& fields, const std::string& base) {
  std::string path;
  Vec4 border(0);
  fields.Required("path", path);
  fields.Field("border", border);
  // The border is written in the order left, bottom, right, top.
  Add(fs::path(base) / path, {{border.x, border.y}, {border.z, border.w}});
}

void SpriteAtlas::Add(const std::string& asset, SpriteBorder border) {
  // The name is the file name without folder or extension, so "icons/coin.svg" becomes "coin", and
  // names must be unique across the atlas's folders.
  const std::string name = fs::path(asset).stem();
  std::string svg = Assets::Current().ReadText(asset);
  if (const Sprite* known = Find(name)) {
    // The same drawing listed twice is harmless: the first entry stays, with its border, and the
    // new border is ignored.
    if (known->Svg() == svg) return;
    throw AssetError(fmt::format("{}: another sprite is named '{}'", asset, name));
  }
  const Vec2 size = DrawingSize(svg, asset);
  // What remains to stretch between the margins. A sprite 24 wide with margins of 10 and 16 leaves
  // -2 and is refused, as is a negative margin.
  const Vec2 middle = size - border.leftBottom - border.rightTop;
  if (const Vec2 least = glm::min(middle, glm::min(border.leftBottom, border.rightTop));
      least.x < 0 || least.y < 0) {
    throw AssetError(fmt::format("{}: the border does not fit the sprite", asset));
  }
  m_Sprites.try_emplace(name, name, std::move(svg), size, border);
}

void FromText(std::string_view text, const Sprite*& sprite) {
  std::string_view atlas = SpriteAtlas::Shared;
  // Splits at the first colon; the part before it is the atlas.
  if (const size_t colon = text.find(':'); colon != text.npos) {
    atlas = text.substr(0, colon);
    text.remove_prefix(colon + 1);
  }
  sprite = SpriteAtlas::Load(atlas).Find(text);
  if (!sprite) throw AssetError(fmt::format("{} has no sprite '{}'", atlas, text));
}

}  // namespace Engine
