/*
 * Builds scene objects from XML templates. Load and Prepare parse a file once and Expand replaces
 * each reference to another template with a merged copy, so the cached trees are complete. Create
 * and Restore then run Build, which shapes the objects first and reads the components' fields
 * second. Objects keep pointers to the nodes they came from, which is how Clone and Restore find
 * their template, so stored nodes must neither move nor change.
 */
#include "platform/engine/assets/Templates.h"

#include <algorithm>

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/World.h"

namespace Engine {
namespace {

bool IsObject(const TemplateNode& node) {
  return node.kind == "Object";
}

// Replaces an attribute of the same name, keeping names unique within the node.
void SetAttribute(TemplateNode& node, const TemplateNode::Attribute& attribute) {
  std::erase_if(node.attributes, [&](const auto& old) { return old.name == attribute.name; });
  node.attributes.push_back(attribute);
}

/// Lays `changes` over `base`: objects meet by name, components by kind, and the rest is added.
void Overlay(TemplateNode& base, const TemplateNode& changes) {
  // Once something is overridden here, errors should point to the overriding element.
  if (!changes.attributes.empty()) base.origin = changes.origin;
  for (const auto& attribute : changes.attributes) {
    if (attribute.name != "template") SetAttribute(base, attribute);
  }
  if (!IsObject(base)) {
    // A component's nested elements are replaced as a whole, not merged, and stay as they were if
    // the change has none.
    if (!changes.children.empty()) base.children = changes.children;
    return;
  }
  // Only children from the base can be matched, so two new children of the same name are both
  // added. With "Icon" in the base, changes to "Icon" and "Label" alter the first and append the
  // second.
  const size_t inherited = base.children.size();
  for (const TemplateNode& change : changes.children) {
    // Found anew on each pass, since push_back may move the children.
    const auto end = base.children.begin() + inherited;
    const auto match = std::find_if(base.children.begin(), end, [&](const TemplateNode& child) {
      const std::string *name = child.Find("name"), *changed = change.Find("name");
      return child.kind == change.kind && (!IsObject(child) || (name && changed && *name == *changed));
    });
    match == end ? base.children.push_back(change) : Overlay(*match, change);
  }
}

}  // namespace

ComponentRegistry& ComponentRegistry::Current() {
  return World::Current().Service<ComponentRegistry>();
}

Templates& Templates::Current() {
  return World::Current().Service<Templates>();
}

SceneObject& Templates::Instantiate(std::string_view asset, SceneObject& parent, bool activate) {
  return Create(Load(asset), parent, activate);
}

SceneObject& Templates::InstantiateText(std::string_view xml, SceneObject& parent, std::string_view file) {
  // The list keeps the tree at a fixed address, because the new objects point into it.
  return Create(m_Texts.emplace_back(Prepare(xml, file)), parent, true);
}

SceneObject& Templates::Clone(const SceneObject& original, SceneObject& parent) {
  if (!original.m_Source) throw AssetError(original.Path() + ": only objects from templates can be cloned");
  // Works for an inner object too, since Shape records each object's own node. Changes made to the
  // original since it was built are not copied.
  return Create(*original.m_Source, parent, true);
}

void Templates::Restore(SceneObject& object) {
  if (!object.m_Source) throw AssetError(object.Path() + ": only objects from templates can be restored");
  // The object goes inactive before its behaviours are replaced; the template's wish to be active,
  // which Build returns, is dropped.
  object.SetActive(false);
  Build(*object.m_Source, object);
}

const TemplateNode& Templates::Load(std::string_view asset) {
  if (const auto found = m_Files.find(asset); found != m_Files.end()) return found->second;
  // Holds the files being loaded further up the call chain. If A uses B and B uses A, the list is
  // A, B when A is asked for again, and the load fails instead of recursing forever.
  if (std::ranges::count(m_Loading, asset)) throw AssetError(std::string(asset) + ": it contains itself");
  m_Loading.emplace_back(asset);
  try {
    TemplateNode root = Prepare(Assets::Current().ReadText(asset), asset);
    m_Loading.pop_back();
    return m_Files.emplace(asset, std::move(root)).first->second;
  } catch (...) {
    // Leaving the path in the list would make a later attempt look like a cycle.
    m_Loading.pop_back();
    throw;
  }
}

TemplateNode Templates::Prepare(std::string_view xml, std::string_view file) {
  TemplateNode root = TemplateNode::Parse(xml, file);
  if (!IsObject(root)) root.Fail("a template begins with an Object");
  // Done before Expand, so the file's own name also overrides that of a template the root itself
  // uses.
  if (!root.Find("name")) SetAttribute(root, {"name", std::filesystem::path(file).stem()});
  Expand(root);
  return root;
}

void Templates::Expand(TemplateNode& node) {
  // Children go first, so the changes laid over a template are already expanded. The loaded
  // template needs no further work, as Prepare expanded it.
  for (TemplateNode& child : node.children) Expand(child);
  const std::string* asset = node.Find("template");
  if (!asset || !IsObject(node)) return;
  try {
    // A copy, because the cached tree is shared by other users of the asset.
    TemplateNode whole = Load(*asset);
    Overlay(whole, node);
    node = std::move(whole);
  } catch (const AssetError& error) {
    // Puts the place of the reference in front of the inner error, so nested faults read as a
    // trail from the outer file to the inner one.
    node.Fail(error.what());
  }
}

SceneObject& Templates::Create(const TemplateNode& node, SceneObject& parent, bool activate) {
  SceneObject& object = parent.CreateChild({});
  // Stays inactive until the build has finished, so nothing in it starts with half its fields
  // read.
  object.SetActive(false);
  try {
    // The object becomes active only if both the caller and the template want it.
    activate &= Build(node, object);
  } catch (...) {
    object.Finish();
    object.Release();
    throw;
  }
  object.SetActive(activate);
  return object;
}

bool Templates::Build(const TemplateNode& node, SceneObject& object) {
  std::vector<Unread> unread;
  Shape(node, object, unread);
  // Takes the value that Place has just read and leaves the root inactive. Objects below it keep
  // theirs.
  const bool active = std::exchange(object.m_Active, false);
  // Fields are read once the whole tree stands, so that they can name any object in it.
  for (const Unread& component : unread) {
    Fields::Read(*component.node, &component.behaviour->Object(), [&](Fields& fields) {
      fields.Field("enabled", component.behaviour->m_Enabled);
      component.behaviour->Declare(fields);
    });
  }
  return active;
}

// Serves new and used objects alike: on a new one the clean-up loops find nothing. Children are
// matched to the template by the address of their source node, not by name, so a renamed child is
// still recognised.
void Templates::Shape(const TemplateNode& node, SceneObject& object, std::vector<Unread>& unread) {
  object.m_Source = &node;
  Fields::Read(node, &object, [&](Fields& fields) { Place(fields, object); });

  for (const auto& used : object.m_Behaviours) used->Destroy();
  for (const auto& child : object.m_Children) {
    const auto isSource = [&](const TemplateNode& source) { return &source == child->m_Source; };
    if (std::ranges::none_of(node.children, isSource)) child->Destroy();
  }

  const auto& makers = ComponentRegistry::Current().m_Makers;
  // Counted before children are added, so the search below looks only at those the object already
  // had.
  const size_t existing = object.m_Children.size();
  for (const TemplateNode& element : node.children) {
    if (IsObject(element)) {
      SceneObject* kept = nullptr;
      for (size_t i = 0; i < existing; ++i) {
        SceneObject& child = *object.m_Children[i];
        if (child.m_Source != &element || child.m_Doomed) continue;
        // Clones share their original's source node. If a row was cloned twice beside itself, the
        // first of the three is kept and the other two are destroyed.
        kept ? child.Destroy() : void(kept = &child);
      }
      // The parent has been placed by now, which its child relies on when it asks whether the
      // parent is a widget.
      Shape(element, kept ? *kept : object.CreateChild({}), unread);
    } else {
      const auto maker = makers.find(element.kind);
      if (maker == makers.end()) element.Fail("unknown component '" + element.kind + "'");
      SceneBehaviour& behaviour = object.Attach(maker->second());
      behaviour.m_TypeName = element.kind;
      unread.push_back({&behaviour, &element});
    }
  }
}

void Templates::Place(Fields& fields, SceneObject& object) {
  Vec3 angles(0);
  std::string layer;
  // Fields missing from the template leave these values alone, so they are reset first to clear
  // what a used object has gathered.
  object.m_Position = Vec3(0);
  object.m_Scale = Vec3(1);
  object.m_Active = true;
  object.m_Tag.clear();
  fields.Field("name", object.m_Name);
  fields.Field("active", object.m_Active);
  fields.Field("tag", object.m_Tag);
  fields.Field("at", object.m_Position);
  fields.Field("rotate", angles);
  fields.Field("scale", object.m_Scale);
  object.m_Layer = fields.Field("layer", layer) ? std::optional(LayerByName(layer)) : std::nullopt;
  object.m_Rotation = Euler(angles);

  Anchors anchors;
  // Below a widget everything is a widget; elsewhere it takes one of the four layout fields to
  // make one.
  bool widget = object.m_Parent->IsWidget();
  if (Vec4 span; fields.Field("stretch", span)) {
    anchors.min = {span.x, span.y};
    anchors.max = {span.z, span.w};
    widget = true;
  } else if (fields.Field("anchor", anchors.min)) {
    anchors.max = anchors.min;
    widget = true;
  }
  // Unlike ||, this reads the field even when the object is already known to be a widget.
  widget |= fields.Field("pivot", anchors.pivot);
  widget |= fields.Field("size", anchors.size);
  object.m_Anchors = widget ? std::optional(anchors) : std::nullopt;
  object.Invalidate();
  // Shape walks the nested elements itself.
  fields.SkipNested();
}

}  // namespace Engine
