/*
 * Registers the newest instance with the current world and looks up sprites by name in the shared
 * atlas, which it loads on creation.
 */
#include "ui/core/localization/UILoadSprite.h"

#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/core/FrameworkLog.h"

namespace {

struct Registered {
  // A handle rather than a pointer, so that inst() gives null after the object is destroyed.
  Engine::Handle<UILoadSprite> instance;
};

}  // namespace

UILoadSprite* UILoadSprite::inst() {
  return Engine::World::Current().Service<Registered>().instance;
}

void UILoadSprite::OnCreate() {
  Engine::World::Current().Service<Registered>().instance = *this;
  spriteAtlas = &Engine::SpriteAtlas::Load(Engine::SpriteAtlas::Shared);
}

const Engine::Sprite* UILoadSprite::GetSprite(std::string_view name) const {
  // Before OnCreate there is no atlas, and a lookup ends in the same warning as an unknown name.
  const Engine::Sprite* sprite = spriteAtlas ? spriteAtlas->Find(name) : nullptr;
  if (!sprite) Framework::FrameworkLog::Warning("[UILoadSprite]sprite not found: {0}", name);
  return sprite;
}
