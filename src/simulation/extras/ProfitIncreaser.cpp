/*
 * Keeps profit raisers in the order they were added, without checking for duplicates or null.
 */
#include "simulation/extras/ProfitIncreaser.h"

namespace Halvora::Game {

void ProfitIncreaser::AddIncreaser(std::shared_ptr<IProfitIncreaserCompoment> increaser) {
  compoments.push_back(std::move(increaser));
}

}  // namespace Halvora::Game
