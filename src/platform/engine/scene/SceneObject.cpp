/*
 * Keeps a tree of named nodes in which each node owns its children and behaviours, and works out
 * activity and placement from the parent down. A change of activity first updates the flags of the
 * whole branch and then tells the behaviours. A change of placement just marks the branch stale;
 * matrix and rectangle are worked out when next read, parents first. Destroyed objects stay in the
 * tree, inactive, until the world finishes and releases them.
 */
#include "platform/engine/scene/SceneObject.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "platform/engine/scene/World.h"

namespace Engine {

SceneObject::SceneObject(std::string name, SceneObject* parent)
    : m_Name(std::move(name)), m_Parent(parent), m_ActiveInTree(!parent || parent->m_ActiveInTree) {
  if (parent && parent->IsWidget()) m_Anchors.emplace();
}

int SceneObject::Layer() const {
  return m_Layer ? *m_Layer : m_Parent ? m_Parent->Layer() : 0;
}

void SceneObject::SetActive(bool active) {
  if (std::exchange(m_Active, active) != active) RefreshActive();
}

void SceneObject::Destroy() {
  // The root has no parent and ignores this; a second call does nothing, so an object is listed
  // once.
  if (!m_Parent || std::exchange(m_Doomed, true)) return;
  World::Current().m_DoomedObjects.emplace_back(this);
  RefreshActive();
}

void SceneObject::RefreshActive() {
  // One stack serves nested changes too, so that showing and hiding allocate nothing.
  auto& changed = World::Current().m_Changed;
  // A nested call appends above `first` and cuts the list back to where it began, which leaves the
  // outer entries in place. The loop goes by index because that growth may move the storage.
  const size_t first = changed.size();
  CollectChanged(changed);
  for (size_t i = first, end = changed.size(); i < end; ++i) {
    if (SceneBehaviour* behaviour = changed[i]) behaviour->Refresh();
  }
  changed.resize(first);
}

void SceneObject::CollectChanged(std::vector<Handle<SceneBehaviour>>& changed) {
  const bool active = m_Active && !m_Doomed && (!m_Parent || m_Parent->m_ActiveInTree);
  // The flags below depend on this one and on their own settings, so an unchanged flag here means
  // that nothing below changes either.
  if (std::exchange(m_ActiveInTree, active) == active) return;
  for (const auto& behaviour : m_Behaviours) changed.emplace_back(behaviour.get());
  for (const auto& child : m_Children) child->CollectChanged(changed);
}

void SceneObject::Finish() {
  // Goes by index because `OnDestroy` may add behaviours. The loop over the children likewise
  // takes in those created while it runs.
  for (size_t i = 0; i < m_Behaviours.size(); ++i) m_Behaviours[i]->Finish();
  while (!m_Children.empty()) {
    SceneObject& child = *m_Children.back();
    child.Finish();
    child.Release();
  }
  Expire();
}

SceneObject& SceneObject::CreateChild(std::string name) {
  return *m_Children.emplace_back(std::make_unique<SceneObject>(std::move(name), this));
}

std::unique_ptr<SceneObject> SceneObject::Release() {
  auto& siblings = m_Parent->m_Children;
  // Needs a parent. The search runs from the back, where `Finish` takes its children. `base()`
  // lies one past the element found, hence `prev`: for index 1 of 3 it points at 2.
  const auto place =
      std::find_if(siblings.rbegin(), siblings.rend(), [&](auto& s) { return s.get() == this; });
  auto self = std::move(*place);
  siblings.erase(std::prev(place.base()));
  return self;
}

void SceneObject::SetParent(SceneObject& parent) {
  // Checked before anything moves, since a loop in the tree would make the recursive walks
  // endless. It also stops the root, which has no parent to be released from.
  if (parent.IsWithin(*this)) throw std::invalid_argument("'" + m_Name + "' cannot be moved below itself");
  parent.m_Children.push_back(Release());
  m_Parent = &parent;
  Invalidate();
  RefreshActive();
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
  return this == &ancestor || (m_Parent && m_Parent->IsWithin(ancestor));
}

SceneObject* SceneObject::Find(std::string_view path) {
  const size_t slash = path.find('/');
  const std::string_view name = path.substr(0, slash);
  const auto follow = [&](SceneObject* next) {
    return next && slash != path.npos ? next->Find(path.substr(slash + 1)) : next;
  };
  if (name == ".") return follow(this);
  if (name == "..") return follow(m_Parent);
  for (const auto& child : m_Children) {
    // Names may repeat: if the rest of the path is not found below one match, the next child of
    // that name is tried. For "a/b", `name` is "a" and the rest is "b".
    if (child->m_Name != name || child->m_Doomed) continue;
    if (SceneObject* found = follow(child.get())) return found;
  }
  return nullptr;
}

SceneObject* SceneObject::Search(std::string_view name, Among among) {
  for (const auto& child : m_Children) {
    if (child->m_Doomed || (among == Among::Active && !child->m_ActiveInTree)) continue;
    // Depth first: a match deep below an earlier child wins over a later child of that name.
    if (SceneObject* found = child->m_Name == name ? child.get() : child->Search(name, among)) return found;
  }
  return nullptr;
}

std::string SceneObject::Path() const {
  return m_Parent && m_Parent->m_Parent ? m_Parent->Path() + '/' + m_Name : m_Name;
}

SceneBehaviour& SceneObject::Attach(std::unique_ptr<SceneBehaviour> behaviour) {
  behaviour->m_Object = this;
  return *m_Behaviours.emplace_back(std::move(behaviour));
}

SceneBehaviour& SceneObject::Add(std::unique_ptr<SceneBehaviour> behaviour) {
  SceneBehaviour& added = Attach(std::move(behaviour));
  added.Refresh();
  return added;
}

void SceneObject::SetLocalPosition(Vec3 position) {
  // `LocalPosition` adds the anchor point back, so for a widget only the distance from it is
  // stored.
  SetOffset(position - AnchorPoint());
}

void SceneObject::SetOffset(Vec3 offset) {
  m_Position = offset;
  Invalidate();
}

void SceneObject::SetLocalRotation(Quat rotation) {
  m_Rotation = rotation;
  Invalidate();
}

void SceneObject::SetLocalScale(Vec3 scale) {
  m_Scale = scale;
  Invalidate();
}

void SceneObject::SetPosition(Vec3 position) {
  SetLocalPosition(m_Parent ? m_Parent->ToLocal(position) : position);
}

Quat SceneObject::Rotation() const {
  return m_Parent ? m_Parent->Rotation() * m_Rotation : m_Rotation;
}

void SceneObject::SetRotation(Quat rotation) {
  // For a unit rotation the conjugate is the inverse, so parent times local gives `rotation`
  // again.
  SetLocalRotation(m_Parent ? glm::conjugate(m_Parent->Rotation()) * rotation : rotation);
}

const Mat4& SceneObject::Matrix() const {
  if (m_Stale) UpdatePlacement();
  return m_Matrix;
}

Vec3 SceneObject::ToLocal(Vec3 world) const {
  // A scale of 0 on some axis leaves no inverse; the result is then the local origin. `Matrix()`
  // also brings `m_Matrix` up to date for the next line.
  if (glm::determinant(Matrix()) == 0) return Vec3(0);
  return Vec3(glm::inverse(m_Matrix) * Vec4(world, 1));
}

void SceneObject::SetAnchors(const Anchors& anchors) {
  // An object without anchors differs from any value given, so even default anchors make it a
  // widget.
  if (std::exchange(m_Anchors, anchors) != anchors) Invalidate();
}

void SceneObject::Stretch() {
  SetAnchors({.min = Vec2(0), .max = Vec2(1)});
  SetAnchoredPosition(Vec2(0));
}

void SceneObject::SetAnchoredPosition(Vec2 position) {
  m_Position = Vec3(position, m_Position.z);
  Invalidate();
}

void SceneObject::SetSize(Vec2 size) {
  Anchors anchors = GetAnchors();
  // `size` holds what goes beyond the anchors' span: in a parent 1000 wide with anchors 0 and 1, a
  // width of 800 is stored as -200.
  anchors.size = size - ParentRect().Size() * (anchors.max - anchors.min);
  SetAnchors(anchors);
}

Rect SceneObject::LocalRect() const {
  if (m_Stale) UpdatePlacement();
  return m_Rect;
}

Rect SceneObject::ScreenRect() const {
  const auto [min, max] = LocalRect();
  const Vec2 first(ToWorld(Vec3(min, 0)));
  Rect box{first, first};
  // A rotated rectangle may have its extremes at any corner, so all four are taken to the screen.
  for (const Vec2 corner : {Vec2(max.x, min.y), max, Vec2(min.x, max.y)}) {
    const Vec2 point(ToWorld(Vec3(corner, 0)));
    box = {glm::min(box.min, point), glm::max(box.max, point)};
  }
  return box;
}

void SceneObject::Invalidate() {
  // Everything below a stale object is stale already, so the walk can end here.
  if (std::exchange(m_Stale, true)) return;
  for (const auto& child : m_Children) child->Invalidate();
}

void SceneObject::UpdatePlacement() const {
  Mat4 local = glm::mat4_cast(m_Rotation);
  // Scales the columns of the rotation, so a point is scaled first and rotated after.
  for (int axis = 0; axis < 3; ++axis) local[axis] *= m_Scale[axis];
  local[3] = Vec4(LocalPosition(), 1);
  // Reading the parent's matrix refreshes it first, so no object becomes current below a stale
  // one; `Invalidate` relies on that.
  m_Matrix = m_Parent ? m_Parent->Matrix() * local : local;
  if (m_Anchors) {
    const Vec2 size = ParentRect().Size() * (m_Anchors->max - m_Anchors->min) + m_Anchors->size;
    // Puts the pivot at the origin: size 200 by 100 with pivot (0.5, 0) runs from (-100, 0) to
    // (100, 100).
    m_Rect = {-size * m_Anchors->pivot, size * (1.0f - m_Anchors->pivot)};
  }
  m_Stale = false;
}

Rect SceneObject::ParentRect() const {
  return m_Parent && m_Parent->IsWidget() ? m_Parent->LocalRect()
                                          : Rect{Vec2(0), World::Current().ScreenSize()};
}

Vec3 SceneObject::AnchorPoint() const {
  if (!m_Anchors) return Vec3(0);
  const Rect parent = ParentRect();
  // The pivot picks the point between the anchors: in a parent from -100 to 100 with anchors 0 and
  // 1, pivot 0.25 gives -50.
  return Vec3(parent.min + parent.Size() * glm::mix(m_Anchors->min, m_Anchors->max, m_Anchors->pivot), 0);
}

int LayerByName(std::string_view name) {
  constexpr std::array<std::string_view, 5> Names{"Default", "UI", "UIModel", "UIEffect", "Ground"};
  const auto found = std::ranges::find(Names, name);
  if (found == Names.end()) throw std::invalid_argument("unknown layer '" + std::string(name) + "'");
  // The place in `Names` is the layer's number, so reordering the list renumbers the layers.
  return static_cast<int>(found - Names.begin());
}

}  // namespace Engine
