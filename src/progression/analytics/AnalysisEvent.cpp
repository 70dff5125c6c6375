/*
 * Copies id and level out of a keeper or dish when the event is built, so later changes to that
 * record do not alter the event.
 */
#include "progression/analytics/AnalysisEvent.h"

#include "foundation/records/CommodityData.h"
#include "progression/keepers/MagicStoreKeeperData.h"

namespace Halvora {

AnalysisEventStoreKeeper::AnalysisEventStoreKeeper(const MagicStoreKeeperData& keeper)
    : Id(keeper.Id()), Level(keeper.Level()) {}

AnalysisEventCommodityLevelUp::AnalysisEventCommodityLevelUp(const CommodityData& commodity)
    : Id(commodity.CommodityId()), Level(commodity.level) {}

}  // namespace Halvora
