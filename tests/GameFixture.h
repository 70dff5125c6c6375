#pragma once

#include <gtest/gtest.h>

#include "foundation/Constants.h"
#include "foundation/GameComponents.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/startup/ProcedurePreload.h"
#include "foundation/tables/DataTableExtension.h"
#include "foundation/tables/LocalizationExtension.h"
#include "foundation/tables/Tables.h"
#include "platform/engine/EngineComponents.h"
#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/DateTime.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/host/PreferencesStore.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/FrameworkComponents.h"
#include "platform/framework/data/SettingStore.h"

namespace Halvora {

/// The real launch scene before its first frame, with a clock that stands still and a save in memory, of a
/// player who has read the first run's letter.
class LaunchFixture : public testing::Test {
 protected:
  LaunchFixture() {
    auto& registry = Engine::ComponentRegistry::Current();
    Engine::RegisterEngineComponents(registry);
    Framework::RegisterFrameworkComponents(registry);
    RegisterGameComponents(registry);
    Engine::Templates::Current().Instantiate("Assets/GameMain/Scenes/Launch.scene", m_World.Root());
    GameEntry::Setting().SetInt(std::string(Constant::DataSaveKey::GuideStep), 1);
  }

  Engine::Log::Capture m_Log;
  Engine::WallClock m_Clock{{2027, 1, 4, 9}};
  Engine::PreferencesStore m_Preferences;
  Engine::World m_World;
};

/// Every service with the real tables and dictionary loaded. No procedure runs and no record is loaded.
class GameFixture : public LaunchFixture {
 protected:
  GameFixture() {
    m_World.Root().GetBelow<GameEntry>()->SetEnabled(false);
    for (const char* name : ProcedurePreload::DataTableNames) {
      DataTableExtension::LoadDataTable(GameEntry::DataTable(), name, Framework::LoadType::Text);
    }
    GameEntry::Localization().SetLanguage(Framework::Language::English);
    LocalizationExtension::LoadDictionary(GameEntry::Localization(), "Default", Framework::LoadType::Text);
    m_World.RunFor(0.1f);
  }
};

}  // namespace Halvora
