#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/scene/Math.h"

enum class TagType { icon = 1, emoji = 2, button = 3, hyperlink = 4 };

/// One inline tag of a rich text, "<t=type,id>" or "<t=4,text,colour>", and the placeholder it becomes.
struct TagData {
  static constexpr float ICON_SCALE = 1.5f;
  static constexpr float EMOJI_SCALE = 1.5f;
  static constexpr float BUTTON_SCALE = 2.0f;

  /// Null for a malformed tag: a type other than 1 to 4, or a missing id, link text or colour.
  static std::optional<TagData> Parse(std::string_view param, int size);

  TagType Type = TagType::icon;
  std::string Id;
  int Length = 0;
  std::string PopulateText;
  /// From the text rectangle's lower-left corner.
  Engine::Vec3 StartPosition{0};
  float Width = 0, Height = 0;
  int Size = 0;
  bool Valid = false;

  void SetStartIndex(int index) { _startIndex = index; }
  int GetStartIndex() const { return _startIndex; }
  int GetEndIndex() const { return _startIndex + Length; }
  /// The template that shows it; a link shows one tap area for each of its lines.
  std::string GetPrefabPath() const;
  /// The sprite that a button or an icon shows; logs an error for other kinds.
  std::string GetIconPath() const;
  /// Centres the overlay on the text line, 2 units low.
  void SetStartPosition(Engine::Vec3 position);
  bool UseQuad() const { return Type != TagType::hyperlink; }
  void SetValid(bool valid) { Valid = valid; }
  void AddBound(Engine::Vec4 bound) { _boundList.push_back(bound); }
  void ClearBound() { _boundList.clear(); }
  /// Hyperlink tap rectangles: min x, min y, max x, max y.
  const std::vector<Engine::Vec4>& boundList() const { return _boundList; }

 private:
  int _startIndex = 0;
  std::vector<Engine::Vec4> _boundList;
};
