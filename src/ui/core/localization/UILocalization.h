#pragma once

#include <string>
#include <vector>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/framework/data/Language.h"

namespace Engine {
class Text;
}

/// Fills the text on its object from the dictionary once, when it starts, and applies the best fit that its
/// template gives for the current language. A missing key leaves the text as it was, with a warning.
class UILocalization : public Engine::SceneBehaviour {
 public:
  struct TextFontProperty {
    Framework::Language Language = Framework::Language::English;
    bool bestFit = false;
    int min = 20;
    int max = 36;
  };

  std::string key;
  std::vector<TextFontProperty> fontSets;

  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void UpdateBestFit(Framework::Language language);

  Engine::Handle<Engine::Text> text;
};
