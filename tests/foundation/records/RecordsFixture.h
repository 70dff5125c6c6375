/*
 * Gives each test a fresh set of game services and drops the global player record when the test is
 * over. The constructor hangs the services on one child of the world and fills the tables from
 * comma-separated text. Expected prices, times and bonuses in the tests are worked out from these
 * rows, so a changed figure changes results there.
 */
#pragma once

#include <gtest/gtest.h>

#include "foundation/records/PlayerData.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/tables/DRCard.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/host/PreferencesStore.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/LocalizationStore.h"
#include "platform/framework/data/SettingStore.h"
#include "progression/cards/CardComponent.h"
#include "progression/keepers/MagicStoreKeeperCompoment.h"

namespace Halvora {

/// The services that the records need, over small tables with round figures and a clock that stands still.
class RecordsFixture : public testing::Test {
 protected:
  RecordsFixture() {
    Engine::SceneObject& entry = m_World.Root().CreateChild("Entry");
    auto& tables = entry.Add<Framework::DataTableStore>();
    entry.Add<Framework::LocalizationStore>();
    entry.Add<Framework::SettingStore>();
    entry.Add<CardComponent>();
    entry.Add<MagicStoreKeeperCompoment>();

    // Fields that contain commas themselves, such as the pair 25,100, must stay in quotes or the
    // columns after them shift.
    tables.AddDataTable<DRShop>(
        ",1,2,10,3,\"25,100\",a,1,shop,1,\"0,0,0\",a,a\n"
        ",2,1.07,6000,1,,a,3,shop,1,\"0,0,0\",a,a\n"
        ",3,1,0,1,,a,1,free,1,\"0,0,0\",a,a\n");
    tables.AddDataTable<DRCommodity>(",1,5,2,,dish,a,100,a,a\n,3,400,4,,dish,a,1e5,a,a\n");
    tables.AddDataTable<DRCharactor>(",1,name,a,a\n");
    tables.AddDataTable<DRMagicStoreKeeper>(
        ",1,1,1,100,0.1,0.05,name,0,3,a,a,a\n"
        ",2,1,1,101,0.2,0.05,name,1,3,a,a,a\n"
        ",3,1,1,400,0.2,0.05,name,2,0,a,a,a\n");
    tables.AddDataTable<DRCard>(
        ",1,1,1,title,desc,0.5,0,3,a\n"
        ",103,1,3,title,desc,0.2,1,,a\n"
        ",201,1,0,title,desc,0.05,2,,a\n"
        ",202,1,0,title,desc,0.25,2,,a\n"
        ",203,1,2,title,desc,0.35,2,,a\n");
  }
  // The record is global and would outlive the test. This body runs before the members are
  // destroyed, so the store, clock and world still exist when the record goes.
  ~RecordsFixture() override { GameEntry::playerData.reset(); }

  // Slots count from 0 and shop ids from 1, so slot 0 holds shop 1.
  static ShopConfig Slot(int slot) { return {.shopIndex = slot, .shopId = slot + 1}; }

  // Members are destroyed in reverse order: the world goes first, while the log, clock and store
  // are still there.
  Engine::Log::Capture m_Log;
  Engine::WallClock m_Clock{Engine::DateTime(2027, 1, 4, 9)};
  Engine::PreferencesStore m_Store;
  Engine::World m_World;
};

}  // namespace Halvora
