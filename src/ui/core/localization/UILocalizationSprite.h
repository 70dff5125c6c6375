#pragma once

#include <map>
#include <string>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/framework/data/Language.h"

namespace Engine {
class Image;
}

/// Shows a picture drawn for the current language, such as a title with words in it. The image stays hidden
/// until its language's atlas has loaded, and for good when it fails to.
class UILocalizationSprite : public Engine::SceneBehaviour {
 public:
  std::string imageName;
  /// Languages without an atlas use English.
  const std::map<Framework::Language, std::string> assetNames{
      {Framework::Language::ChineseSimplified,
       "Assets/GameMain/UITextures/Localization/LocalizationSpriteAtlas_cn.spriteatlas"},
      {Framework::Language::ChineseTraditional,
       "Assets/GameMain/UITextures/Localization/LocalizationSpriteAtlas_cn.spriteatlas"},
      {Framework::Language::English,
       "Assets/GameMain/UITextures/Localization/LocalizationSpriteAtlas_en.spriteatlas"},
  };

  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;

  Engine::Handle<Engine::Image> image;
};
