#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

/// Two further statistics services that the game can report to but does not: a game-tracking service and an
/// app-analytics platform. The local stand-ins write each call to the log.
namespace Services {

class GameTracking {
 public:
  virtual ~GameTracking() = default;
  static GameTracking& Current();
  static void Install(std::unique_ptr<GameTracking> service);

  virtual void Start(std::string_view appId, std::string_view channel) = 0;
};

class LocalGameTracking final : public GameTracking {
 public:
  void Start(std::string_view appId, std::string_view channel) override;
};

class AnalyticsPlatform {
 public:
  /// What the platform's application object stands for; empty until its dependencies are resolved.
  struct App {
    std::string Name;
  };
  /// `available` is false when the dependencies are unresolved; `status` then says why.
  using DependencyCheck = std::function<void(bool available, std::string_view status, const App& app)>;

  virtual ~AnalyticsPlatform() = default;
  static AnalyticsPlatform& Current();
  static void Install(std::unique_ptr<AnalyticsPlatform> service);

  /// Answers later, possibly on another thread; the local stand-in answers at once.
  virtual void CheckDependencies(DependencyCheck done) = 0;
};

class LocalAnalyticsPlatform final : public AnalyticsPlatform {
 public:
  void CheckDependencies(DependencyCheck done) override;
};

}  // namespace Services
