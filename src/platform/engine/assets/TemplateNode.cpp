/*
 * Turns XML text into a tree of TemplateNode values that no longer depends on the parser's
 * document. Parse loads the text and a Converter walks it from the root down, stamping each
 * element with its file and line. Faults surface as AssetError, through Fail once a node exists.
 */
#include "platform/engine/assets/TemplateNode.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>

#include "platform/engine/assets/Assets.h"

namespace Engine {
namespace {

constexpr int DeepestNesting = 100;

/// Converts a document in reading order, counting its lines on the way.
struct Converter {
  std::string_view xml, file;
  size_t counted = 0, line = 1;

  std::string Origin(size_t offset) {
    for (; counted < std::min(offset, xml.size()); ++counted) line += xml[counted] == '\n';
    return fmt::format("{}:{}", file, line);
  }

  TemplateNode Convert(pugi::xml_node element, int depth) {
    TemplateNode node{.kind = element.name(), .origin = Origin(element.offset_debug())};
    // Text between elements arrives as a child node of another type.
    if (element.type() != pugi::node_element) node.Fail("text belongs in an attribute");
    // The root has depth 0, so 100 levels below it are accepted. The limit bounds the recursion.
    if (depth > DeepestNesting) node.Fail("elements are nested too deeply");
    for (const pugi::xml_attribute attribute : element.attributes()) {
      if (node.Find(attribute.name())) node.Fail(fmt::format("'{}' is given twice", attribute.name()));
      node.attributes.push_back({attribute.name(), attribute.value()});
    }
    for (const pugi::xml_node child : element) node.children.push_back(Convert(child, depth + 1));
    return node;
  }
};

}  // namespace

TemplateNode TemplateNode::Parse(std::string_view xml, std::string_view file) {
  Converter converter{xml, file};
  pugi::xml_document document;
  if (const auto result = document.load_buffer(xml.data(), xml.size()); !result) {
    throw AssetError(fmt::format("{}: {}", converter.Origin(result.offset), result.description()));
  }
  return converter.Convert(document.document_element(), 0);
}

const std::string* TemplateNode::Find(std::string_view attribute) const {
  const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
  return found == attributes.end() ? nullptr : &found->value;
}

void TemplateNode::Fail(std::string_view reason) const {
  throw AssetError(fmt::format("{}: {}", origin, reason));
}

}  // namespace Engine
