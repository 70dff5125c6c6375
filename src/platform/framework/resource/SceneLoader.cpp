/*
 * Queues a callback with the resource loader that instantiates the scene file under the world's
 * root and then fires the success event. If it throws, the loader calls the second callback, which
 * fires the failure event. LoadScene itself returns before either happens.
 */
#include "platform/framework/resource/SceneLoader.h"

#include "platform/engine/assets/Templates.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/resource/ResourceLoader.h"

namespace Framework {

void SceneLoader::LoadScene(std::string sceneAssetName, UserData userData) {
  const std::string file = sceneAssetName.ends_with(".scene") ? sceneAssetName : sceneAssetName + ".scene";
  Get<ResourceLoader>().Load(
      *this, file, 0,
      [=, this] {
        // The file name has the extension, while the events carry the name as the caller gave it.
        Engine::Templates::Current().Instantiate(file, Engine::World::Current().Root());
        Get<EventPool>().Fire(this, LoadSceneSuccessEventArgs{{}, sceneAssetName, userData});
      },
      [=, this](const std::string& error) {
        Get<EventPool>().Fire(this, LoadSceneFailureEventArgs{{}, sceneAssetName, error, userData});
      });
}

}  // namespace Framework
