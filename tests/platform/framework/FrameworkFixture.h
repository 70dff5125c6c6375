#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/host/PreferencesStore.h"
#include "platform/framework/FrameworkComponents.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/text/Format.h"

namespace Framework {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

/// What the hooks under test were told, in order.
class Trace {
 public:
  template <class... Args>
  static void Add(std::string_view pattern, const Args&... arguments) {
    s_Lines.push_back(Format(pattern, arguments...));
  }

  /// The lines since the last call.
  static std::vector<std::string> Take() { return std::exchange(s_Lines, {}); }

 private:
  static inline std::vector<std::string> s_Lines;
};

/// A world with the framework's components, over an asset folder of its own.
class FrameworkFixture : public testing::Test {
 protected:
  FrameworkFixture() {
    Trace::Take();
    std::filesystem::create_directories(m_Folder);
    Engine::Assets::Current().SetFolder(m_Folder);
    RegisterFrameworkComponents(Engine::ComponentRegistry::Current());
    // The modules stand in reverse, so that their order cannot come from the scene.
    Engine::Templates::Current().InstantiateText(R"(
      <Object name="Launch">
        <SoundPlayer groups="Music, Sound"/>
        <Object name="UI">
          <FormManager/>
          <Object name="Screens"><FormGroup/></Object>
          <Object name="Guide"><FormGroup depth="1"/></Object>
        </Object>
        <Object name="Entities">
          <EntityManager/><Object name="People"><EntityGroup/></Object><Object name="Crowd"><EntityGroup keep="2"/></Object>
        </Object>
        <Object name="Services">
          <StateMachineManager/><ResourceLoader/><EventPool/>
          <ProcedureManager/><SceneLoader/><DataTableStore/><LocalizationStore/><SettingStore/>
        </Object>
      </Object>)",
                                                 m_World.Root());
    m_World.RunFrame();
  }

  ~FrameworkFixture() override { std::filesystem::remove_all(m_Folder); }

  template <class T>
  static T& Get() {
    return FrameworkComponent::Get<T>();
  }

  void WriteAsset(const std::string& name, std::string_view text) const {
    std::ofstream(m_Folder / name) << text;
  }

  /// Collects the notifications of one kind from now on.
  template <class TArgs>
  const std::vector<TArgs>& Listen() {
    const auto heard = std::make_shared<std::vector<TArgs>>();
    m_Listeners.push_back(
        Get<EventPool>().Subscribe<TArgs>([heard](const TArgs& args) { heard->push_back(args); }));
    return *heard;
  }

  /// One frame to load, and one to deliver the notification.
  void Settle() {
    m_World.RunFrame();
    m_World.RunFrame();
  }

  const std::filesystem::path m_Folder =
      std::filesystem::temp_directory_path() / Format("halvora-framework-{0}", getpid());
  Engine::Log::Capture m_Log;
  Engine::PreferencesStore m_Preferences;
  Engine::World m_World;
  std::vector<Engine::Connection> m_Listeners;
};

}  // namespace Framework
