#pragma once

#include <memory>
#include <vector>

namespace Halvora::Game {

/// Something that could raise the island's profit; it has no operations yet.
class IProfitIncreaserCompoment {
 public:
  virtual ~IProfitIncreaserCompoment() = default;
};

/// A collection of profit raisers. Nothing in the game makes one.
class ProfitIncreaser {
 public:
  void AddIncreaser(std::shared_ptr<IProfitIncreaserCompoment> increaser);
  const std::vector<std::shared_ptr<IProfitIncreaserCompoment>>& Compoments() const { return compoments; }

 private:
  std::vector<std::shared_ptr<IProfitIncreaserCompoment>> compoments;
};

}  // namespace Halvora::Game
