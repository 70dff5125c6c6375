#pragma once

#include <memory>
#include <string_view>

/// The usage-statistics service the game reports to. The local stand-in writes each call to the log; a real
/// service takes over through `Install`. Nothing a call returns is used, and no call is retried.
namespace Services {

class UsageStatistics {
 public:
  virtual ~UsageStatistics() = default;

  /// The world's service: the local stand-in unless another one has been installed.
  static UsageStatistics& Current();
  static void Install(std::unique_ptr<UsageStatistics> service);

  /// The key is the account's secret and never reaches the log.
  virtual void Start(std::string_view appKey, std::string_view channel) = 0;
  virtual void SetUserLevel(int level) = 0;
  /// An empty label sends the event without one.
  virtual void Event(std::string_view name, std::string_view label = {}) = 0;
  virtual void StartLevel(std::string_view name) = 0;
  virtual void FinishLevel(std::string_view name) = 0;
};

/// Keeps every report on the device, in the log.
class LocalUsageStatistics final : public UsageStatistics {
 public:
  void Start(std::string_view appKey, std::string_view channel) override;
  void SetUserLevel(int level) override;
  void Event(std::string_view name, std::string_view label) override;
  void StartLevel(std::string_view name) override;
  void FinishLevel(std::string_view name) override;
};

}  // namespace Services
