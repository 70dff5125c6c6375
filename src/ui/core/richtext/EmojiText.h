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
  static constexpr Engine::Vec3 HIDE_POSITION{0};

  virtual ~CacheItem() = default;

  /// Takes the overlay's object and lays it over `parent`.
  virtual void Init(Engine::SceneObject& go, Engine::SceneObject& parent);
  /// "EmojiTextPool/Image" and so on.
  virtual std::string_view GetPoolPath() const { return ""; }
  /// Hidden, it waits under its pool's object.
  virtual void SetActive(bool active);
  /// Positions then count from the lower left of `parent`.
  virtual void InitFromPool(Engine::SceneObject& parent);

  bool Used = false;
  Engine::Handle<Engine::SceneObject> Go;
  /// The object's own rectangle, which places it.
  Engine::Handle<Engine::SceneObject> RectTrans;
  Engine::Connection Click;
};

struct CacheImage final : CacheItem {
  void Init(Engine::SceneObject& go, Engine::SceneObject& parent) override;
  std::string_view GetPoolPath() const override { return "EmojiTextPool/Image"; }
  Engine::Handle<Engine::Image> Image;
};

struct CacheButton final : CacheItem {
  void Init(Engine::SceneObject& go, Engine::SceneObject& parent) override;
  std::string_view GetPoolPath() const override { return "EmojiTextPool/Button"; }
  Engine::Handle<Engine::Image> Image;
  Engine::Handle<Engine::Button> Button;
};

/// An invisible tap area over a link.
struct CacheDummyImage final : CacheItem {
  void Init(Engine::SceneObject& go, Engine::SceneObject& parent) override;
  std::string_view GetPoolPath() const override { return "EmojiTextPool/DummyImage"; }
  Engine::Handle<Engine::Button> Button;
};

/// A face, which is shown only while in use.
struct CacheEmoji final : CacheItem {
  std::string_view GetPoolPath() const override { return "EmojiTextPool/Emoji"; }
  void SetActive(bool active) override;
  void InitFromPool(Engine::SceneObject& parent) override;
  /// The emoji's id.
  std::string Key;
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
  /// A parked overlay of that kind, or a new one made from the tag's template.
  template <class T>
  T& Take(const TagData& tag);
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
