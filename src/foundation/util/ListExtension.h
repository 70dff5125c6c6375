#pragma once

#include <ranges>
#include <vector>

#include "foundation/util/UtilsGameObject.h"
#include "platform/framework/text/Format.h"

namespace Halvora::ListExtension {

/// Shows one child of `content` for each item, named after the item's text, and hides the rest. Missing
/// children are cloned from `itemTemplate`. Returns the shown children in order, for the caller to fill.
std::vector<Engine::SceneObject*> SetScrollViewData(const std::ranges::range auto& data,
                                                    Engine::SceneObject& content,
                                                    const Engine::SceneObject& itemTemplate) {
  std::vector<Engine::SceneObject*> shown;
  int index = 0;
  for (const auto& item : data) {
    Engine::SceneObject* row = index < content.ChildCount() ? &content.Child(index)
                                                            : UtilsGameObject::Clone(&itemTemplate, &content);
    row->SetActive(true);
    row->SetName(Framework::Format("{0}", item));
    shown.push_back(row);
    ++index;
  }
  for (; index < content.ChildCount(); ++index) content.Child(index).SetActive(false);
  return shown;
}

}  // namespace Halvora::ListExtension
