/*
 * Reads a key and per-language font limits from the template, then on start looks the key up and
 * writes the result to the text found in OnCreate. Without a dictionary neither the content nor
 * the fit is touched.
 */
#include "ui/core/localization/UILocalization.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/widgets/Text.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/LocalizationStore.h"

using Framework::Language;

namespace {

std::string WithNewLines(std::string text) {
  // Replaces each backslash followed by the letter n with one real line break, so such a pair
  // between two letters shrinks four characters to three. The increment steps past the inserted
  // break before the search goes on.
  for (size_t at = 0; (at = text.find("\\n", at)) != std::string::npos;) text.replace(at, 2, "\n"), ++at;
  return text;
}

}  // namespace

void UILocalization::Declare(Engine::Fields& fields) {
  fields.Field("key", key);
  fields.Each("FontSet", [this](Engine::Fields& set) {
    TextFontProperty& entry = fontSets.emplace_back();
    set.Choice("language", entry.Language,
               {{"ChineseSimplified", Language::ChineseSimplified},
                {"ChineseTraditional", Language::ChineseTraditional},
                {"English", Language::English}});
    set.Field("bestFit", entry.bestFit);
    set.Field("min", entry.min);
    set.Field("max", entry.max);
  });
}

void UILocalization::OnCreate() {
  text = Object().Get<Engine::Text>();
}

void UILocalization::OnStart() {
  auto* dictionary = Framework::FrameworkComponent::Find<Framework::LocalizationStore>();
  if (!dictionary) return;
  if (!dictionary->HasRawString(key)) {
    Framework::FrameworkLog::Warning("[UILocalization]Get Localization failed: $no such key key:${0}", key);
  } else if (text) {
    text->SetContent(WithNewLines(dictionary->GetString(key)));
  }
  // Runs even when the key is missing, since the text then still shows its old content.
  UpdateBestFit(dictionary->Language());
}

void UILocalization::UpdateBestFit(Language language) {
  for (const TextFontProperty& set : fontSets) {
    // The first entry for the language decides and later duplicates are ignored. An entry without
    // bestFit leaves the style as it is.
    if (set.Language != language) continue;
    if (set.bestFit && text) {
      Engine::TextStyle style = text->Style();
      style.bestFit = true;
      style.minSize = set.min;
      style.maxSize = set.max;
      text->SetStyle(style);
    }
    return;
  }
}
