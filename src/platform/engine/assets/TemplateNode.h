#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

/// One XML element that remembers where it was written.
struct TemplateNode {
  struct Attribute {
    std::string name, value;
  };

  std::string kind;
  std::vector<Attribute> attributes;
  std::vector<TemplateNode> children;
  /// "file:line".
  std::string origin;

  /// Throws `AssetError` if `xml` is malformed.
  static TemplateNode Parse(std::string_view xml, std::string_view file);
  const std::string* Find(std::string_view attribute) const;
  /// Throws an `AssetError` that names this element's file and line.
  [[noreturn]] void Fail(std::string_view reason) const;
};

}  // namespace Engine
