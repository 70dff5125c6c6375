#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/host/PreferencesStore.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/FrameworkComponents.h"
#include "platform/framework/form/FormManager.h"
#include "ui/core/CoreComponents.h"

/// A world with the framework and the interface's components over an asset folder of its own, which sees the
/// game's sprites, kit and rich-text templates. Forms open into "DefaultGroup" and "UIGroup" (depth 0) and
/// "GuideGroup" (depth 1).
class UiFixture : public testing::Test {
 protected:
  UiFixture() {
    namespace fs = std::filesystem;
    fs::remove_all(m_Folder);  // left by an earlier process of the same number that did not end cleanly
    fs::create_directories(m_Folder / "GameMain/UI");
    fs::create_directory_symlink(fs::path(HALVORA_SOURCE_DIR) / "Assets/GameMain/UITextures",
                                 m_Folder / "GameMain/UITextures");
    for (const char* folder : {"Emoji", "Common"}) {
      fs::create_directory_symlink(fs::path(HALVORA_SOURCE_DIR) / "Assets/GameMain/UI" / folder,
                                   m_Folder / "GameMain/UI" / folder);
    }
    Engine::Assets::Current().SetFolder(m_Folder);
    auto& registry = Engine::ComponentRegistry::Current();
    Engine::RegisterEngineComponents(registry);
    Framework::RegisterFrameworkComponents(registry);
    RegisterCoreComponents(registry);
    Engine::Templates::Current().InstantiateText(R"(
      <Object name="Launch">
        <Object name="UI">
          <FormManager/>
          <Object name="DefaultGroup" stretch="0 0 1 1"><FormGroup/><UGuiGroupHelper/></Object>
          <Object name="UIGroup" stretch="0 0 1 1"><FormGroup/><UGuiGroupHelper/></Object>
          <Object name="GuideGroup" stretch="0 0 1 1"><FormGroup depth="1"/><UGuiGroupHelper/></Object>
        </Object>
        <Object name="Services"><ResourceLoader/><EventPool/><LocalizationStore/></Object>
        <UILoadSprite/>
      </Object>)",
                                                 m_World.Root());
    m_World.RunFrame();
  }

  ~UiFixture() override { std::filesystem::remove_all(m_Folder); }

  /// Writes a file at an asset path such as "Assets/GameMain/UI/X/X.prefab".
  void WriteAsset(std::string_view asset, std::string_view text) const {
    const std::filesystem::path path = Engine::Assets::Current().Path(asset);
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }

  /// A full-screen canvas named "Screen" holding the objects, after one frame.
  Engine::SceneObject& MakeScreen(std::string_view xml) {
    Engine::SceneObject& made = Engine::Templates::Current().InstantiateText(
        "<Object name=\"Screen\" stretch=\"0 0 1 1\"><Canvas/>" + std::string(xml) + "</Object>",
        m_World.Root());
    m_World.RunFrame();
    return made;
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) m_World.RunFrame();
  }

  Framework::FormManager& Forms() { return Framework::FrameworkComponent::Get<Framework::FormManager>(); }

  const std::filesystem::path m_Folder =
      std::filesystem::temp_directory_path() / ("halvora-ui-" + std::to_string(getpid()));
  Engine::Log::Capture m_Log;
  Engine::PreferencesStore m_Preferences;
  Engine::World m_World;
};
