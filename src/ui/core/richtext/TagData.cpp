/*
 * Splits the inside of a tag at its commas and works out the markup that replaces it, the
 * overlay's size and the assets that show it. `Parse` fixes the type, sizes and length; the start
 * index and position are filled in later by the rich text.
 */
#include "ui/core/richtext/TagData.h"

#include <fmt/format.h>
#include <charconv>

#include "platform/engine/assets/Fields.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/widgets/TextMarkup.h"

std::optional<TagData> TagData::Parse(std::string_view param, int size) {
  std::vector<std::string_view> parts;
  for (size_t start = 0;;) {
    const size_t comma = param.find(',', start);
    parts.push_back(param.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  // `parts` has at least one entry even for empty input, so the first can be read without a check.
  int type = 0;
  const std::string_view first = parts[0];
  if (std::from_chars(first.data(), first.data() + first.size(), type).ec != std::errc{} || type < 1 ||
      type > 4)
    return std::nullopt;
  TagData tag;
  tag.Type = static_cast<TagType>(type);
  tag.Size = size;
  // Reads `tag.Type`, so the type has to be set before the call. At size 20 an icon or emoji is 30
  // by 30, while a button is 40 by 20.
  const auto quad = [&](const char* pattern, float width, float scale) {
    tag.PopulateText = fmt::format(fmt::runtime(pattern), size, scale);
    tag.Width = static_cast<float>(size) * width;
    tag.Height = static_cast<float>(size) * (tag.Type == TagType::button ? 1 : scale);
  };
  if (tag.Type == TagType::hyperlink) {
    if (parts.size() < 3 || parts[1].empty() || parts[2].empty()) return std::nullopt;
    tag.PopulateText = fmt::format("<color=#{1}>{0}</color>", parts[1], parts[2]);
  } else {
    if (parts.size() < 2 || parts[1].empty()) return std::nullopt;
    tag.Id = parts[1];
    if (tag.Type == TagType::button) {
      quad("<quad Size={0}, Width={1}>", BUTTON_SCALE, BUTTON_SCALE);
    } else {
      quad("<quad Size={0} Width={1}>", ICON_SCALE, ICON_SCALE);
    }
  }
  // Counts the whole markup: "<color=#FF0000>Go</color>" is 25 long, not 2.
  tag.Length = static_cast<int>(Engine::DecodeUtf8(tag.PopulateText).size());
  return tag;
}

std::string TagData::GetPrefabPath() const {
  switch (Type) {
    case TagType::icon:
      return "Assets/GameMain/UI/Emoji/Prefab/Image.prefab";
    case TagType::emoji:
      return fmt::format("Assets/GameMain/UI/Emoji/Face/Face_{0}.prefab", Id);
    case TagType::button:
      return "Assets/GameMain/UI/Emoji/Prefab/Button.prefab";
    case TagType::hyperlink:
      return "Assets/GameMain/UI/Emoji/Prefab/DummyImage.prefab";
    default:
      return "";
  }
}

std::string TagData::GetIconPath() const {
  if (Type == TagType::button) return fmt::format("Assets/GameMain/UI/Emoji/Button.spriteatlas:{0}", Id);
  if (Type == TagType::icon) return Id;
  Engine::Log::Error("找不到类型:{}", static_cast<int>(Type));
  return "";
}

// At size 20, a 30 high icon moves down by 5 + 2 = 7 units and a 20 high button by 2.
void TagData::SetStartPosition(Engine::Vec3 position) {
  StartPosition = {position.x, position.y - ((Height - static_cast<float>(Size)) * 0.5f + 2), position.z};
}
