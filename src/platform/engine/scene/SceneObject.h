#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"

namespace Engine {

struct TemplateNode;

/// How a widget's rectangle hangs in its parent's. Anchors and pivot are fractions from the lower left.
struct Anchors {
  Vec2 min{0.5f}, max{0.5f}, pivot{0.5f};
  /// The size beyond the span between the two anchors.
  Vec2 size{0};

  bool operator==(const Anchors&) const = default;
};

/// Which objects a search looks at.
enum class Among { Active, All };

/// A named node of the world's tree, with a transform and behaviours. The tree owns it: hold a `Handle`.
class SceneObject final : public Trackable {
 public:
  /// Objects are made by `CreateChild` and by `Templates`.
  SceneObject(std::string name, SceneObject* parent);

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  const std::string& Tag() const { return m_Tag; }
  void SetTag(std::string tag) { m_Tag = std::move(tag); }
  /// The layer is inherited: this is the nearest one set, or 0. See `LayerByName`.
  int Layer() const;
  void SetLayer(int layer) { m_Layer = layer; }

  bool Active() const { return m_Active; }
  bool ActiveInTree() const { return m_ActiveInTree; }
  void SetActive(bool active);
  /// Deactivates it now and removes it, with all below it, at the end of the frame.
  void Destroy();

  // The tree. Top-level objects are children of `World::Root()`.
  SceneObject* Parent() const { return m_Parent; }
  const std::vector<std::unique_ptr<SceneObject>>& Children() const { return m_Children; }
  int ChildCount() const { return static_cast<int>(m_Children.size()); }
  SceneObject& Child(int index) const { return *m_Children.at(index); }
  SceneObject& CreateChild(std::string name);
  /// Makes it the last child of `parent` and keeps its local (for a widget: anchored) placement.
  void SetParent(SceneObject& parent);
  /// Whether this is `ancestor` or lies below it.
  bool IsWithin(const SceneObject& ancestor) const;
  /// Follows names joined by '/', where "." is this object and ".." its parent. Finds inactive ones too.
  SceneObject* Find(std::string_view path);
  /// The first object of that name anywhere below.
  SceneObject* Search(std::string_view name, Among among = Among::Active);
  /// The names from the top level down to this one, joined by '/'.
  std::string Path() const;
  /// Calls `visit` on this object and all below it, parents first.
  template <class Visitor>
  void Walk(Among among, Visitor&& visit) {
    if (among == Among::Active && !m_ActiveInTree) return;
    visit(*this);
    for (size_t i = 0; i < m_Children.size(); ++i) m_Children[i]->Walk(among, visit);
  }

  // Behaviours. `T` may be any base or interface.
  const std::vector<std::unique_ptr<SceneBehaviour>>& Behaviours() const { return m_Behaviours; }
  SceneBehaviour& Add(std::unique_ptr<SceneBehaviour> behaviour);
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Add(std::make_unique<T>(std::forward<Args>(args)...)));
  }
  template <class T>
  T* Get() const {
    for (const auto& behaviour : m_Behaviours) {
      if (auto* found = dynamic_cast<T*>(behaviour.get()); found && !behaviour->m_Doomed) return found;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAdd() {
    T* found = Get<T>();
    return found ? *found : Add<T>();
  }
  /// These three include the object itself.
  template <class T>
  T* GetAbove() const {
    T* found = Get<T>();
    return found || !m_Parent ? found : m_Parent->GetAbove<T>();
  }
  template <class T>
  T* GetBelow(Among among = Among::All) const {
    if (among == Among::Active && !m_ActiveInTree) return nullptr;
    T* found = Get<T>();
    for (size_t i = 0; !found && i < m_Children.size(); ++i) found = m_Children[i]->GetBelow<T>(among);
    return found;
  }
  template <class T>
  std::vector<T*> AllBelow(Among among = Among::All) {
    std::vector<T*> all;
    Walk(among, [&](SceneObject& object) {
      for (const auto& behaviour : object.m_Behaviours) {
        if (auto* found = dynamic_cast<T*>(behaviour.get()); found && !behaviour->m_Doomed)
          all.push_back(found);
      }
    });
    return all;
  }

  // The transform.
  Vec3 LocalPosition() const { return m_Position + AnchorPoint(); }
  void SetLocalPosition(Vec3 position);
  /// What templates call `at`: the local position, which for a widget counts from its anchor.
  Vec3 Offset() const { return m_Position; }
  void SetOffset(Vec3 offset);
  Quat LocalRotation() const { return m_Rotation; }
  void SetLocalRotation(Quat rotation);
  Vec3 LocalScale() const { return m_Scale; }
  void SetLocalScale(Vec3 scale);
  Vec3 Position() const { return Vec3(Matrix()[3]); }
  void SetPosition(Vec3 position);
  Quat Rotation() const;
  void SetRotation(Quat rotation);
  Vec3 Forward() const { return Rotation() * Vec3(0, 0, 1); }
  void SetForward(Vec3 forward) { SetRotation(LookRotation(forward)); }
  /// From local space to the world.
  const Mat4& Matrix() const;
  Vec3 ToWorld(Vec3 local) const { return Vec3(Matrix() * Vec4(local, 1)); }
  Vec3 ToLocal(Vec3 world) const;

  // The rectangle. An object is a widget once it has anchors; the children of a widget are widgets. Under
  // an object that is none, the anchors span the screen, so a widget's world position is its screen position.
  bool IsWidget() const { return m_Anchors.has_value(); }
  Anchors GetAnchors() const { return m_Anchors.value_or(Anchors{}); }
  void SetAnchors(const Anchors& anchors);
  /// Makes it a widget that covers its parent.
  void Stretch();
  Vec2 AnchoredPosition() const { return Vec2(m_Position); }
  void SetAnchoredPosition(Vec2 position);
  Vec2 Size() const { return LocalRect().Size(); }
  void SetSize(Vec2 size);
  /// In local space, where the pivot is the origin.
  Rect LocalRect() const;
  /// The upright box round it on the screen.
  Rect ScreenRect() const;

 private:
  friend class Templates;
  friend class World;

  SceneBehaviour& Attach(std::unique_ptr<SceneBehaviour> behaviour);
  /// Works `ActiveInTree` out again from here down, and then tells the behaviours.
  void RefreshActive();
  void CollectChanged(std::vector<Handle<SceneBehaviour>>& changed);
  std::unique_ptr<SceneObject> Release();
  void Finish();
  void Invalidate();
  void UpdatePlacement() const;
  Rect ParentRect() const;
  Vec3 AnchorPoint() const;

  std::string m_Name, m_Tag;
  std::optional<int> m_Layer;
  SceneObject* m_Parent;
  std::vector<std::unique_ptr<SceneObject>> m_Children;
  std::vector<std::unique_ptr<SceneBehaviour>> m_Behaviours;
  const TemplateNode* m_Source = nullptr;
  bool m_Active = true, m_ActiveInTree, m_Doomed = false;

  Vec3 m_Position{0}, m_Scale{1};
  Quat m_Rotation{1, 0, 0, 0};
  std::optional<Anchors> m_Anchors;
  // While an object's placement is stale, so is that of all below it.
  mutable bool m_Stale = true;
  mutable Mat4 m_Matrix{1};
  mutable Rect m_Rect;
};

/// The number of "Default" (0), "UI", "UIModel", "UIEffect" or "Ground"; throws `std::invalid_argument`.
int LayerByName(std::string_view name);

}  // namespace Engine
