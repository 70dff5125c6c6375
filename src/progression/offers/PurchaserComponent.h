#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/host/DateTime.h"
#include "platform/framework/core/FrameworkComponent.h"

class DRPurchaser;

namespace Halvora {

/// The catalogue of gifts and store offers, rows of the Purchaser table of this build's market. It keeps, for
/// each offer, how often it was taken and its time window, which opens again 12 hours after it has run out.
class PurchaserComponent final : public Framework::FrameworkComponent {
 public:
  static constexpr auto ReopenAfter = Engine::TimeSpan::FromHours(12);

  /// The first row of that type for this market, or null.
  const DRPurchaser* GetPurchaserByType(int type) const;

  static int GetBuyCount(const DRPurchaser& row);
  static void AddBuyCount(const DRPurchaser& row);
  /// Whole seconds until the window closes, never below 0; -1 for an offer without a window.
  static std::int64_t GetExpireLeftTime(const DRPurchaser& row);
  /// Below its limit and inside its window; an offer without a limit is always available.
  static bool IsAvailable(const DRPurchaser& row);

  static std::string GetPurchaseLimitSaveKey(const DRPurchaser& row);
  /// The first window runs from the player's first start. A stored end that is no number counts as missing.
  static Engine::DateTime GetPurchaseExpireTime(const DRPurchaser& row);
};

}  // namespace Halvora
