#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/framework/core/FrameworkModule.h"

namespace Framework {

/// Which file of a table or dictionary is meant.
enum class LoadType { Text, Bytes };

/// Carries out loads on the frame after they were asked for, highest priority first.
/// A request whose requester is gone by then is dropped.
class ResourceLoader : public FrameworkModule {
 public:
  using FailureHandler = std::function<void(const std::string& errorMessage)>;

  ResourceLoader() : FrameworkModule(ModuleOrder::Resources) {}

  /// Calls back on a later frame, when assets may be loaded.
  void InitResources(Engine::SceneBehaviour& requester, std::function<void()> onComplete);

  /// Runs `load`, which reads an asset and uses it. What it throws is a fault: it is reported on the
  /// terminal under the asset's name and handed to `onFailure`.
  void Load(Engine::SceneBehaviour& requester, std::string assetName, int priority,
            std::function<void()> load, FailureHandler onFailure = {});

 private:
  struct Request {
    Engine::Handle<Engine::SceneBehaviour> Requester;
    std::string AssetName;
    int Priority;
    std::function<void()> Load;
    FailureHandler OnFailure;
    long Frame;
  };

  void Update(float elapseSeconds, float realElapseSeconds) override;
  static void CarryOut(const Request& request);

  std::vector<Request> m_Requests;
};

}  // namespace Framework
