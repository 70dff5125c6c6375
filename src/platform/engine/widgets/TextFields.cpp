/*
 * Reads the content and the common style attributes into the caller's variables. An attribute that
 * the template leaves out should keep the caller's value, so defaults belong in TextStyle. A
 * translated key takes precedence over literal text.
 */
#include "platform/engine/widgets/TextFields.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/World.h"

namespace Engine {

void DeclareText(Fields& fields, std::string& content, TextStyle& style) {
  fields.Field("text", content);
  // Read after the text, so a template with both shows the translation.
  if (std::string key; fields.Field("key", key)) {
    const auto& lookup = World::Current().Service<TextKeys>().lookup;
    // With no lookup installed, every key counts as unknown.
    const std::optional<std::string> text = lookup ? lookup(key) : std::nullopt;
    // The next line reads the text, so it counts on Fail not to return.
    if (!text) fields.Fail("unknown text key '" + key + "'");
    content = *text;
  }

  using enum TextAlignment;
  fields.Choice("align", style.alignment,
                {{"topLeft", UpperLeft},
                 {"top", UpperCenter},
                 {"topRight", UpperRight},
                 {"left", MiddleLeft},
                 {"center", MiddleCenter},
                 {"right", MiddleRight},
                 {"bottomLeft", LowerLeft},
                 {"bottom", LowerCenter},
                 {"bottomRight", LowerRight}});
  fields.Field("size", style.size);
  fields.Field("lineSpacing", style.lineSpacing);
  fields.Field("outline", style.outline);
  fields.Field("outlineColor", style.outlineColor);
}

}  // namespace Engine
