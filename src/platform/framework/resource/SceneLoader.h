#pragma once

#include <string>

#include "platform/framework/core/FrameworkComponent.h"
#include "platform/framework/core/PoolEventArgs.h"
#include "platform/framework/core/UserData.h"

namespace Framework {

struct LoadSceneSuccessEventArgs : PoolEventArgs {
  std::string SceneAssetName;
  Framework::UserData UserData;
};

struct LoadSceneFailureEventArgs : PoolEventArgs {
  std::string SceneAssetName;
  std::string ErrorMessage;
  Framework::UserData UserData;
};

/// Adds scenes to the world, beside the launch scene.
class SceneLoader : public FrameworkComponent {
 public:
  /// The path may leave out the extension ".scene". The outcome arrives through the event pool.
  void LoadScene(std::string sceneAssetName, UserData userData = {});
};

}  // namespace Framework
