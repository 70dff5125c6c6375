/*
 * Gives languages fixed numbers and groups the two Chinese scripts. The values are written out, so
 * reordering the names changes none of them.
 */
#pragma once

namespace Framework {

enum class Language { Unspecified = 0, ChineseSimplified = 8, ChineseTraditional = 9, English = 14 };

constexpr bool IsChinese(Language language) {
  return language == Language::ChineseSimplified || language == Language::ChineseTraditional;
}

}  // namespace Framework
