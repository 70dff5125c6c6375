#include "platform/engine/render/Model.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/render/Roster.h"
#include "platform/engine/render/ShapeReader.h"

#include <unordered_map>

namespace Engine {
namespace {

/// Spells out the nested elements, so that the same shapes give the same text wherever they are written.
void Describe(const TemplateNode& parent, std::string& text) {
  for (const TemplateNode& node : parent.children) {
    text += '<' + node.kind;
    for (const auto& [name, value] : node.attributes) text += '\n' + name + '=' + value;
    Describe(node, text);
    text += '>';
  }
}

class MeshLibrary {
 public:
  std::shared_ptr<const Mesh> Find(Fields& model) {
    auto& mesh = m_ByElement[&model.Node()];
    if (!mesh) mesh = FindByShapes(model);
    model.SkipNested();
    return mesh;
  }

 private:
  std::shared_ptr<const Mesh> FindByShapes(Fields& model) {
    std::string shapes;
    Describe(model.Node(), shapes);
    auto& mesh = m_ByShapes[shapes];
    if (!mesh) mesh = std::make_shared<Mesh>(ReadShapes(model));
    return mesh;
  }

  std::unordered_map<const TemplateNode*, std::shared_ptr<const Mesh>> m_ByElement;
  std::unordered_map<std::string, std::shared_ptr<const Mesh>> m_ByShapes;
};

}  // namespace

void Model::Declare(Fields& fields) {
  fields.Field("tint", m_Material->color);
  fields.Field("shadow", m_CastsShadow);
  fields.Field("shadowOnly", m_OnlyShadow);
  fields.Field("lit", m_Lit);
  if (fields.IsReading() && !fields.Node().children.empty())
    m_Mesh = World::Current().Service<MeshLibrary>().Find(fields);
}

void Model::OnEnable() {
  Roster<Model>::Current().Join(*this);
}
void Model::OnDisable() {
  Roster<Model>::Current().Leave(*this);
}

}  // namespace Engine
