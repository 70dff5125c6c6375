#pragma once

#include <list>
#include <map>

#include "platform/engine/assets/TemplateNode.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {

/// The world's service that builds objects from scenes and prefabs (see docs/templates.md). Every fault is
/// an `AssetError` with the file and line, and leaves nothing half built in the tree.
class Templates {
 public:
  static Templates& Current();

  /// Builds the template as the last child of `parent`. A root without a name is named after the file.
  /// With `activate` false it stays inactive, so none of its behaviours has been created yet.
  SceneObject& Instantiate(std::string_view asset, SceneObject& parent, bool activate = true);
  /// The same from a text; `file` names it in errors.
  SceneObject& InstantiateText(std::string_view xml, SceneObject& parent, std::string_view file = "text");
  /// Builds another of an object that came from a template, in the template's state.
  SceneObject& Clone(const SceneObject& original, SceneObject& parent);
  /// Gives a used object the template's state and fresh behaviours, and destroys what was added below it.
  /// The object itself is left inactive.
  void Restore(SceneObject& object);

 private:
  struct Unread {
    SceneBehaviour* behaviour;
    const TemplateNode* node;
  };

  const TemplateNode& Load(std::string_view asset);
  TemplateNode Prepare(std::string_view xml, std::string_view file);
  void Expand(TemplateNode& node);
  SceneObject& Create(const TemplateNode& node, SceneObject& parent, bool activate);
  /// Answers whether the template wants the object, which it leaves inactive, to be active.
  static bool Build(const TemplateNode& node, SceneObject& object);
  static void Shape(const TemplateNode& node, SceneObject& object, std::vector<Unread>& unread);
  static void Place(Fields& fields, SceneObject& object);

  std::map<std::string, TemplateNode, std::less<>> m_Files;
  std::list<TemplateNode> m_Texts;
  std::vector<std::string> m_Loading;
};

}  // namespace Engine
