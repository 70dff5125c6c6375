#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

/// The install-attribution service. The local stand-in writes each call to the log; a real service takes over
/// through `Install`. Event and parameter names are the service's own, listed here.
namespace Services {

class Attribution {
 public:
  using Parameters = std::map<std::string, std::string, std::less<>>;

  static constexpr std::string_view AdView = "af_ad_view";
  static constexpr std::string_view ContentView = "af_content_view";
  static constexpr std::string_view LevelAchieved = "af_level_achieved";
  static constexpr std::string_view AdType = "af_adrev_ad_type";
  static constexpr std::string_view ContentType = "af_content_type";
  static constexpr std::string_view Level = "af_level";
  static constexpr std::string_view ManagerId = "af_manager_id";
  static constexpr std::string_view CommodityId = "af_commodity_id";

  virtual ~Attribution() = default;

  static Attribution& Current();
  static void Install(std::unique_ptr<Attribution> service);

  /// The key is the account's secret and never reaches the log.
  virtual void SetDeveloperKey(std::string_view key) = 0;
  virtual void SetDebugMode(bool on) = 0;
  virtual void SetAppId(std::string_view appId) = 0;
  virtual void Start(std::string_view developerKey) = 0;
  virtual void TrackEvent(std::string_view name, const Parameters& parameters) = 0;
};

class LocalAttribution final : public Attribution {
 public:
  void SetDeveloperKey(std::string_view) override {}
  void SetDebugMode(bool on) override;
  void SetAppId(std::string_view appId) override;
  void Start(std::string_view developerKey) override;
  void TrackEvent(std::string_view name, const Parameters& parameters) override;
};

}  // namespace Services
