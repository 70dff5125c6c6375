/*
 * Turns a tagged string into text markup with placeholders and lays pooled scene objects over the
 * spots those placeholders get. `SetContent` parses the tags and records where each one starts in
 * the output, `BuildMesh` looks those indices up among the finished quads and stores positions on
 * the tags, and the next `OnFrame` that finds `_dirty` set lays the overlays out. The steps have
 * to run in that order, because a position is known only once a mesh exists. The overlay items
 * belong to the world's shared pools, and a text holds plain pointers to those it has taken.
 */
#include "ui/core/richtext/EmojiText.h"

#include <deque>
#include <limits>
#include <memory>
#include <regex>

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/SpriteAtlas.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Button.h"
#include "platform/engine/widgets/Image.h"
#include "platform/engine/widgets/TextMarkup.h"
#include "ui/core/localization/UILoadSprite.h"

using Engine::Rect;
using Engine::SceneObject;
using Engine::Vec2;

namespace {

constexpr float NoBottom = std::numeric_limits<float>::max();

/// The overlays of every rich text of the world, each in a stable place.
struct OverlayPools {
  std::deque<std::unique_ptr<CacheItem>> items;
  /// Parking parents by pool path, found or made on first use.
  std::map<std::string, Engine::Handle<SceneObject>, std::less<>> parents;
};

OverlayPools& Pools() {
  return Engine::World::Current().Service<OverlayPools>();
}

// Keeps a handle per path and searches again once that handle is empty. If "EmojiTextPool/Image"
// is not in the scene, the path is split at its first slash: the root's child "EmojiTextPool" is
// reused or made, and gets a child "Image".
SceneObject& PoolParent(std::string_view path) {
  Engine::Handle<SceneObject>& parent = Pools().parents[std::string(path)];
  if (parent) return *parent;
  SceneObject& root = Engine::World::Current().Root();
  SceneObject* found = root.Find(path);
  if (!found) {
    const size_t slash = path.find('/');
    SceneObject* top = root.Find(path.substr(0, slash));
    if (!top) top = &root.CreateChild(std::string(path.substr(0, slash)));
    found = &top->CreateChild(std::string(path.substr(slash + 1)));
  }
  parent = *found;
  return *found;
}

int CodePoints(const std::string& text) {
  return static_cast<int>(Engine::DecodeUtf8(text).size());
}

// Starts from the first corner and not from zero, which would stretch the rectangle of a quad that
// lies away from the origin.
Rect RectOf(const Engine::Quad& quad) {
  Rect rect{quad.corners[0].position, quad.corners[0].position};
  for (const auto& corner : quad.corners) {
    rect.min = glm::min(rect.min, corner.position);
    rect.max = glm::max(rect.max, corner.position);
  }
  return rect;
}

Engine::Vec4 Shifted(const Rect& rect, Vec2 offset) {
  return {rect.min.x + offset.x, rect.min.y + offset.y, rect.max.x + offset.x, rect.max.y + offset.y};
}

// With anchors and pivot at 0, `at` is where the object's lower-left corner goes, counted from
// that of the text. Scale and rotation are reset because the object may come from another parent.
void PlaceOver(SceneObject& object, SceneObject& text, Vec2 at, Vec2 size) {
  object.SetParent(text);
  object.SetLocalScale(Engine::Vec3(1));
  object.SetLocalRotation(Engine::Quat(1, 0, 0, 0));
  object.SetAnchors({.min = Vec2(0), .max = Vec2(0), .pivot = Vec2(0), .size = size});
  object.SetAnchoredPosition(at);
}

}  // namespace

// The handles are set first because `InitFromPool` places the object through them; being virtual,
// it also switches a face on.
void CacheItem::Init(SceneObject& go, SceneObject& parent) {
  Go = go;
  RectTrans = go;
  InitFromPool(parent);
}

void CacheItem::InitFromPool(SceneObject& parent) {
  if (RectTrans) PlaceOver(*RectTrans, parent, Vec2(0), RectTrans->GetAnchors().size);
}

// Only hiding has an effect here: the object moves to its pool's parent but is not switched off.
// Showing is the work of `InitFromPool`.
void CacheItem::SetActive(bool active) {
  if (!Go || active) return;
  Go->SetParent(PoolParent(GetPoolPath()));
  Go->SetAnchoredPosition(Vec2(HIDE_POSITION));
}

void CacheImage::Init(SceneObject& go, SceneObject& parent) {
  CacheItem::Init(go, parent);
  Image = go.Get<Engine::Image>();
}

void CacheButton::Init(SceneObject& go, SceneObject& parent) {
  CacheItem::Init(go, parent);
  Image = go.Get<Engine::Image>();
  Button = go.Get<Engine::Button>();
}

void CacheDummyImage::Init(SceneObject& go, SceneObject& parent) {
  CacheItem::Init(go, parent);
  Button = go.Get<Engine::Button>();
}

void CacheEmoji::SetActive(bool active) {
  CacheItem::SetActive(active);
  if (Go) Go->SetActive(active);
}

// `Take` does not call `SetActive(true)` on a reused item, so a face that was switched off while
// parked comes back on here.
void CacheEmoji::InitFromPool(SceneObject& parent) {
  CacheItem::InitFromPool(parent);
  if (Go) Go->SetActive(true);
}

void EmojiText::OnHyperlinkClick(const std::string& text) {
  Engine::Log::Error("OnHyperlinkClick:{}", text);
}

// Keeps the source string and the font size so that `OnFrame` can parse again after a size change.
// Clearing `_dirty` holds the layout back until a mesh has been built from the new tags.
void EmojiText::SetContent(const std::string& content) {
  _lastText = content;
  _lastSize = Style().size;
  _dirty = false;
  Text::SetContent(Parse(content));
}

// Indices count code points of the output, markup included, because `BuildMesh` uses them as quad
// indices. At size 20, "ab<t=1,x>c" becomes "ab<quad Size=20 Width=1.5>c": the tag starts at 2, is
// 24 long and ends at 26, the index of "c".
std::string EmojiText::Parse(const std::string& sourceString) {
  static const std::regex pattern("<t=(.+?)>");
  _tagDict.clear();
  std::string output;
  int outputLength = 0;
  auto position = sourceString.cbegin();
  for (std::sregex_iterator match(sourceString.begin(), sourceString.end(), pattern), end; match != end;
       ++match) {
    const std::string before(position, (*match)[0].first);
    output += before;
    outputLength += CodePoints(before);
    std::optional<TagData> tag = TagData::Parse((*match)[1].str(), Style().size);
    const std::string shown = tag ? tag->PopulateText : (*match)[0].str();
    if (tag) {
      tag->SetStartIndex(outputLength);
      _tagDict.emplace(outputLength, std::move(*tag));
    }
    output += shown;
    outputLength += CodePoints(shown);
    position = (*match)[0].second;
  }
  output.append(position, sourceString.cend());
  return output;
}

void EmojiText::BuildMesh(const Rect& box, Engine::QuadMesh& mesh) {
  Text::BuildMesh(box, mesh);
  // A tag whose start index has no quad in this mesh stays invalid and gets no overlay.
  for (auto& [index, tag] : _tagDict) tag.SetValid(false);
  const Engine::Anchors anchors = Object().GetAnchors();
  const Vec2 size = Object().Size();
  // Moves mesh positions from the pivot to the lower-left corner. For a 200 by 40 text with its
  // pivot at 0.5, the offset is (100, 20), so a quad at (-90, -10) is stored as (10, 10).
  m_Offset = size * anchors.pivot;
  m_OpenLink = nullptr;
  m_BoundStarted = false;
  m_LastBottom = NoBottom;
  for (int c = 0; c < static_cast<int>(mesh.quads.size()); ++c) {
    Engine::Quad& quad = mesh.quads[c];
    if (!m_OpenLink) {
      const auto found = _tagDict.find(c);
      if (found == _tagDict.end()) continue;
      TagData& tag = found->second;
      tag.SetValid(true);
      if (tag.UseQuad()) {
        // With equal coordinates at all four corners, the placeholder samples a single point of
        // the texture.
        for (auto& corner : quad.corners) corner.uv = Vec2(0);
        const Rect rect = RectOf(quad);
        tag.SetStartPosition({m_Offset.x + rect.min.x, m_Offset.y + rect.min.y, 0});
        continue;
      }
      tag.ClearBound();
      // The following quads go to this link up to its last index, and no other tag is looked up
      // meanwhile.
      m_OpenLink = &tag;
    }
    GrowBound(*m_OpenLink, RectOf(quad), c);
    if (m_OpenLink && c == m_OpenLink->GetEndIndex() - 1) m_OpenLink = nullptr;
  }
  _dirty = true;
}

// Collects one rectangle per line of a link. A character whose top lies below the previous
// character's bottom starts a new line: after a bottom of 10, a top of 8 stores the current
// rectangle and begins another. Quads without width are left out, since they would pull the
// rectangle towards wherever they lie.
void EmojiText::GrowBound(TagData& tag, const Rect& character, int index) {
  const bool degenerate = character.min == character.max || character.Size().x == 0;
  if (!degenerate) {
    if (!m_BoundStarted) {
      m_Bound = character;
      m_BoundStarted = true;
      m_LastBottom = character.min.y;
    } else if (m_LastBottom == NoBottom || m_LastBottom <= character.max.y) {
      m_LastBottom = character.min.y;
      m_Bound.min = glm::min(m_Bound.min, character.min);
      m_Bound.max = glm::max(m_Bound.max, character.max);
    } else {
      tag.AddBound(Shifted(m_Bound, m_Offset));
      m_LastBottom = character.min.y;
      m_Bound = character;
    }
  }
  // This stands outside the test above because a link's last index falls on the ">" of its closing
  // markup, which must store the last line even if its quad has no width.
  if (index == tag.GetEndIndex() - 1 && m_BoundStarted) {
    tag.AddBound(Shifted(m_Bound, m_Offset));
    m_BoundStarted = false;
  }
}

void EmojiText::OnFrame(float) {
  // The placeholders have the font size written into them, so a new size needs a new parse. A size
  // of -1 means that `SetContent` has not run yet.
  if (_lastSize != -1 && Style().size != _lastSize) {
    SetContent(_lastText);
    return;
  }
  // Comes before the test of `_dirty`, so that a mesh built here is laid out in the same frame.
  Mesh();
  if (!_dirty) return;
  _dirty = false;
  LayOutOverlays();
}

void EmojiText::Release() {
  for (CacheItem* item : m_Shown) {
    item->Used = false;
    // Without this, the item's next user would still set off the old click handler.
    item->Click.Disconnect();
    item->SetActive(false);
  }
  m_Shown.clear();
}

// Searches the pool from the newest item back, then makes a new item if none fits. The reference
// stays valid because items are held by pointer and are not erased here.
template <class T>
T& EmojiText::Take(const TagData& tag) {
  OverlayPools& pools = Pools();
  for (auto slot = pools.items.rbegin(); slot != pools.items.rend(); ++slot) {
    T* item = dynamic_cast<T*>(slot->get());
    // An item whose object is gone is passed over.
    if (!item || item->Used || !item->Go) continue;
    if constexpr (std::is_same_v<T, CacheEmoji>) {
      // Each face id has its own template, so a parked face serves only the same id.
      if (item->Key != tag.Id) continue;
    }
    item->Used = true;
    item->InitFromPool(Object());
    m_Shown.push_back(item);
    return *item;
  }
  auto made = std::make_unique<T>();
  T& item = *made;
  pools.items.push_back(std::move(made));
  if constexpr (std::is_same_v<T, CacheEmoji>) item.Key = tag.Id;
  item.Used = true;
  SceneObject* object = nullptr;
  const std::string path = tag.GetPrefabPath();
  if (!path.empty() && Engine::Assets::Current().Exists(path)) {
    object = &Engine::Templates::Current().Instantiate(path, Object());
  } else {
    Engine::Log::Warning("Rich text overlay '{}' is missing", path);
    // The bare child keeps `Go` set, which the layout dereferences.
    object = &Object().CreateChild("Overlay");
  }
  item.Init(*object, Object());
  item.SetActive(true);
  m_Shown.push_back(&item);
  return item;
}

void EmojiText::LayOutOverlays() {
  // Returning the old items first lets this text take them again at once.
  Release();
  for (auto& [index, tag] : _tagDict) {
    if (!tag.Valid) continue;
    const Vec2 at(tag.StartPosition);
    const Vec2 size(tag.Width, tag.Height);
    switch (tag.Type) {
      case TagType::icon: {
        CacheImage& item = Take<CacheImage>(tag);
        if (item.Image)
          item.Image->SetSprite(UILoadSprite::inst() ? UILoadSprite::inst()->GetSprite(tag.GetIconPath())
                                                     : nullptr);
        PlaceOver(*item.Go, Object(), at, size);
        break;
      }
      case TagType::emoji: {
        CacheEmoji& item = Take<CacheEmoji>(tag);
        PlaceOver(*item.Go, Object(), at, size);
        break;
      }
      case TagType::button: {
        CacheButton& item = Take<CacheButton>(tag);
        if (item.Image) {
          const Engine::Sprite* sprite = nullptr;
          // A sprite path that cannot be read costs only this button its picture; the other
          // overlays are still laid out.
          try {
            Engine::FromText(tag.GetIconPath(), sprite);
          } catch (const std::exception& error) {
            Engine::Log::Warning("{}", error.what());
          }
          item.Image->SetSprite(sprite);
        }
        if (item.Button)
          item.Click = item.Button->Clicked.Connect([id = tag.Id] { Engine::Log::Error("OnClick:{}", id); });
        PlaceOver(*item.Go, Object(), at, size);
        break;
      }
      case TagType::hyperlink:
        for (const Engine::Vec4& bound : tag.boundList()) {
          // One tap area per line: a bound of (10, 5, 70, 25) gives position (10, 5) and size (60,
          // 20). The handler copies the text, colour markup included, because the next parse
          // clears the tags.
          CacheDummyImage& item = Take<CacheDummyImage>(tag);
          if (item.Button)
            item.Click = item.Button->Clicked.Connect([text = tag.PopulateText] { OnHyperlinkClick(text); });
          PlaceOver(*item.Go, Object(), {bound.x, bound.y}, {bound.z - bound.x, bound.w - bound.y});
        }
        break;
    }
  }
}

// Gives the items back without parking their objects, which are children of this text.
void EmojiText::OnDestroy() {
  for (CacheItem* item : m_Shown) {
    item->Used = false;
    item->Click.Disconnect();
  }
  m_Shown.clear();
}
