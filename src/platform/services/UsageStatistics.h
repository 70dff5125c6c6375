#pragma once

/// The local stand-in for a usage-statistics service: reports go to the log and never leave the device.
namespace Services::UsageStatistics {

void SetUserLevel(int level);

}  // namespace Services::UsageStatistics
