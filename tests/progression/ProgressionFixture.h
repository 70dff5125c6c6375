#pragma once

#include <gmock/gmock.h>

#include "GameFixture.h"
#include "foundation/records/PlayerData.h"
#include "foundation/tables/DRAchievement.h"
#include "foundation/tables/DRCard.h"
#include "foundation/tables/DRPurchaser.h"
#include "platform/framework/data/DataTableStore.h"
#include "platform/framework/data/SettingStore.h"

namespace Halvora {

/// The launch scene's services over small tables, started, with no procedure running and a fresh record.
class ProgressionFixture : public LaunchFixture {
 protected:
  ProgressionFixture() {
    m_World.Root().GetBelow<GameEntry>()->SetEnabled(false);
    auto& tables = GameEntry::DataTable();
    // Id, kind, group, goal, island, title, description, reward, sprite.
    tables.AddDataTable<DRAchievement>(
        ",11,1,1,100,0,title,money {0},5,a\n"
        ",12,1,1,1000,0,title,money {0},10,a\n"
        ",21,8,1,2,1,title,videos {0},3,a\n"
        ",22,8,1,5,1,title,videos {0},4,a\n"
        ",31,9,2,1,0,title,unknown,1,a\n"
        ",32,1,2,1,0,title,unknown,1,a\n"
        ",41,8,3,1,0,title,videos {0},1,a\n"
        ",51,5,4,10,0,title,ship {0},1,a\n"
        ",61,7,5,20,0,title,served {0},1,a\n");
    // Id, market, -, name, package, sprite, type, -, -, coin, money, boxes, videos, gift coin, badge, limit,
    // expire.
    tables.AddDataTable<DRPurchaser>(
        ",1,1,,other,0,a,1,,,,0,,0,0,a,,\n"
        ",2,2,,rookie,0,a,1,,,,0,,0,0,a,,\n"
        ",3,2,,day,1,a,7,,,,0,,0,0,a,1,86400\n"
        ",4,2,,hour,1,a,8,,,,0,,0,0,a,,3600\n");
    tables.AddDataTable<DRCard>(",1,1,1,title,desc,0.5,0,3,a\n,201,1,0,title,desc,0.05,2,,a\n");
    GameEntry::playerData = PlayerData::CreateSample();
    m_World.RunFrame();
  }
  ~ProgressionFixture() override { GameEntry::playerData.reset(); }

  Framework::SettingStore& m_Store = GameEntry::Setting();
};

}  // namespace Halvora
