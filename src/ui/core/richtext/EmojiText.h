#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/Signal.h"
#include "platform/engine/widgets/Text.h"
#include "ui/core/richtext/TagData.h"

namespace Engine {
class Button;
class Image;
}  // namespace Engine

/// A pooled overlay of rich texts, parked under the scene object of its kind's pool path when unused.
struct CacheItem {
  enum class Kind { Image, Button, DummyImage, Emoji };
  static constexpr Engine::Vec3 HIDE_POSITION{0};

  Kind kind = Kind::Image;
  bool Used = false;
  Engine::Handle<Engine::SceneObject> Go;
  Engine::Handle<Engine::Image> Image;
  Engine::Handle<Engine::Button> Button;
  /// The emoji's id.
  std::string Key;
  Engine::Connection Click;

  /// "EmojiTextPool/Image" and so on.
  static std::string_view GetPoolPath(Kind kind);
  void InitFromPool(Engine::SceneObject& parent);
  void SetActive(bool active);
};

/// A text whose inline tags "<t=1,sprite>" (icon), "<t=2,id>" (animated face), "<t=3,id>" (button) and
/// "<t=4,text,RRGGBB>" (link) become placeholders with small objects laid over them. A malformed tag is shown
/// as it was written. Overlays are pooled and shared by every rich text, and are laid out only after the
/// text's mesh was built again.
class EmojiText : public Engine::Text {
 public:
  /// Parses the tags; a text typed into the template is shown as it stands.
  void SetContent(const std::string& content) override;
  std::string Parse(const std::string& sourceString);

  const std::map<int, TagData>& Tags() const { return _tagDict; }
  /// Called by a link's tap area, with its text; logged.
  static void OnHyperlinkClick(const std::string& text);

 protected:
  void BuildMesh(const Engine::Rect& box, Engine::QuadMesh& mesh) override;

 private:
  void OnFrame(float elapsed) override;
  void OnDestroy() override;
  void LayOutOverlays();
  CacheItem& Take(CacheItem::Kind kind, const TagData& tag);
  void Release();
  void GrowBound(TagData& tag, const Engine::Rect& character, int index);

  std::vector<CacheItem*> m_Shown;
  std::map<int, TagData> _tagDict;
  bool _dirty = false;
  std::string _lastText;
  int _lastSize = -1;
  // The link being laid out.
  TagData* m_OpenLink = nullptr;
  bool m_BoundStarted = false;
  Engine::Rect m_Bound{};
  float m_LastBottom = 0;
  Engine::Vec2 m_Offset{0};
};
