/*
 * Gives tests a world and a way to fill it from markup. The components are registered in the
 * constructor, before a test can call Spawn, because the text names them by their tags when it is
 * instantiated.
 */
#pragma once

#include <gtest/gtest.h>

#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/scene/World.h"

namespace Engine {

class RenderFixture : public testing::Test {
 protected:
  RenderFixture() { RegisterEngineComponents(ComponentRegistry::Current()); }

  /// Builds a top-level object from its attributes and what it holds.
  SceneObject& Spawn(const std::string& attributes, const std::string& content) {
    return Templates::Current().InstantiateText("<Object " + attributes + ">" + content + "</Object>",
                                                m_World.Root());
  }

  World m_World;
};

}  // namespace Engine
