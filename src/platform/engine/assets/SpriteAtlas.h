#pragma once

#include <map>
#include <string>

#include "platform/engine/assets/Sprite.h"

namespace Engine {

class Fields;

/// The sprites that a `.spriteatlas` file lists (see docs/templates.md).
class SpriteAtlas {
 public:
  /// The atlas in which templates look for a sprite unless they name another.
  static constexpr std::string_view Shared = "Assets/GameMain/UITextures/UISpriteAtlas.spriteatlas";

  /// Reads the file once for each world, and keeps it as long as the world. Throws `AssetError`.
  static const SpriteAtlas& Load(std::string_view asset);

  explicit SpriteAtlas(std::string_view asset);

  /// Null if the atlas has no sprite of that name.
  const Sprite* Find(std::string_view name) const;

 private:
  void ReadFolder(Fields& fields, const std::string& base);
  void ReadSprite(Fields& fields, const std::string& base);
  void Add(const std::string& asset, SpriteBorder border);

  std::map<std::string, Sprite, std::less<>> m_Sprites;
};

/// Lets a template name a sprite: "name" in the shared atlas, or "path.spriteatlas:name".
void FromText(std::string_view text, const Sprite*& sprite);

}  // namespace Engine
