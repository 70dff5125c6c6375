/*
 * Gives widget tests a world to build canvases in. Show parses markup under a fresh canvas in that
 * world, and Listed gathers what the widgets there would draw.
 */
#pragma once

#include <gmock/gmock.h>

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/render/DrawList.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/widgets/Canvas.h"
#include "platform/engine/widgets/WidgetComponents.h"

namespace Engine {

/// A world whose assets are the sprites beside this file.
class CanvasFixture : public testing::Test {
 protected:
  // Half of the 1080 by 1920 that Show gives its canvas.
  static constexpr Vec2 Middle{540, 960};

  CanvasFixture() {
    RegisterWidgetComponents(ComponentRegistry::Current());
    Assets::Current().SetFolder(HALVORA_SOURCE_DIR "/tests/platform/engine/widgets/sprites");
  }

  /// Builds the objects under a new canvas.
  SceneObject& Show(const std::string& objects) {
    return Templates::Current().InstantiateText("<Object size='1080 1920'><Canvas/>" + objects + "</Object>",
                                                m_World.Root(), "Form.prefab");
  }

  const DrawList& Listed() {
    // One list serves all calls, so a reference returned earlier shows the newest listing.
    m_List.Clear();
    ListWidgets(m_List);
    return m_List;
  }

  World m_World;
  DrawList m_List;
};

}  // namespace Engine
