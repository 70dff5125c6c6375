#pragma once

namespace Framework {

enum class Language { Unspecified = 0, ChineseSimplified = 8, ChineseTraditional = 9, English = 14 };

}  // namespace Framework
