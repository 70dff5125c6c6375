#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/engine/widgets/TextLayout.h"

namespace Engine {

class Fields;

/// The world's service through which a template's `key` becomes a text in the player's language.
struct TextKeys {
  /// Gives nothing for an unknown key.
  std::function<std::optional<std::string>(std::string_view key)> lookup;
};

/// The attributes that all kinds of text have in common.
void DeclareText(Fields& fields, std::string& content, TextStyle& style);

}  // namespace Engine
