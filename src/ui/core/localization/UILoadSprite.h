#pragma once

#include <string_view>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {
class Sprite;
class SpriteAtlas;
}  // namespace Engine

/// Hands out the screens' shared sprites by name; one per scene, reached through `inst()`.
class UILoadSprite : public Engine::SceneBehaviour {
 public:
  /// The one created last, or null when it is gone.
  static UILoadSprite* inst();

  /// Null, with a warning in the log, when the atlas has no sprite of that name.
  const Engine::Sprite* GetSprite(std::string_view name) const;

 private:
  void OnCreate() override;

  const Engine::SpriteAtlas* spriteAtlas = nullptr;
};
