/*
 * Hides the image on creation, picks an atlas by language on start, and shows the sprite named
 * imageName once that atlas is there. Loading goes through the resource loader if there is one and
 * happens on the spot otherwise; both ways end in the same two callbacks.
 */
#include "ui/core/localization/UILocalizationSprite.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/widgets/Image.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/resource/ResourceLoader.h"

using Framework::FrameworkComponent;

void UILocalizationSprite::Declare(Engine::Fields& fields) {
  fields.Field("imageName", imageName);
}

void UILocalizationSprite::OnCreate() {
  image = Object().Get<Engine::Image>();
  if (image) image->SetEnabled(false);
}

void UILocalizationSprite::OnStart() {
  const auto* dictionary = FrameworkComponent::Find<Framework::LocalizationStore>();
  const Framework::Language language = dictionary ? dictionary->Language() : Framework::Language::English;
  const auto found = assetNames.find(language);
  // English must stay in assetNames, because at() throws when the key is absent.
  const std::string asset =
      found != assetNames.end() ? found->second : assetNames.at(Framework::Language::English);
  // The path is captured by value, as the callback may run after OnStart has returned.
  const auto show = [this, asset] {
    const Engine::Sprite* sprite = Engine::SpriteAtlas::Load(asset).Find(imageName);
    if (!image) return;
    image->SetSprite(sprite);
    // An atlas without the sprite keeps the image hidden.
    image->SetEnabled(sprite != nullptr);
  };
  const auto failed = [asset](const std::string&) {
    Engine::Log::Error("[UILocalizationSprite]OnAssetLoadFailed: ${}", asset);
  };
  if (auto* loader = FrameworkComponent::Find<Framework::ResourceLoader>()) {
    loader->Load(*this, asset, 0, show, failed);
  } else {
    // A direct load reports failure by exception, which is turned into the failure callback here.
    try {
      show();
    } catch (const std::exception&) {
      failed({});
    }
  }
}
