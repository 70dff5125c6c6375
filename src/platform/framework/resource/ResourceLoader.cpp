/*
 * Keeps asked-for loads in a list, each stamped with the frame it was asked in, and runs the older
 * ones from Update. InitResources is just such a request with priority 0. An exception from a
 * callback ends in CarryOut, so the remaining requests still run.
 */
#include "platform/framework/resource/ResourceLoader.h"

#include <algorithm>
#include <iterator>

#include "platform/framework/core/FrameworkLog.h"

namespace Framework {

void ResourceLoader::InitResources(Engine::SceneBehaviour& requester, std::function<void()> onComplete) {
  Load(requester, "Assets", 0, std::move(onComplete));
}

void ResourceLoader::Load(Engine::SceneBehaviour& requester, std::string assetName, int priority,
                          std::function<void()> load, FailureHandler onFailure) {
  m_Requests.push_back({requester, std::move(assetName), priority, std::move(load), std::move(onFailure),
                        Engine::World::Current().FrameCount()});
}

void ResourceLoader::Update(float, float) {
  // Requests are appended in frame order, so everything before the first one of this frame is due;
  // without one, the whole list is.
  const auto tooNew = std::ranges::find(m_Requests, Engine::World::Current().FrameCount(), &Request::Frame);
  std::vector<Request> due(std::make_move_iterator(m_Requests.begin()), std::make_move_iterator(tooNew));
  // The due requests leave the list before any runs, because a callback may call Load and grow it.
  m_Requests.erase(m_Requests.begin(), tooNew);

  // The stable sort keeps requests of equal priority in the order they were asked.
  std::ranges::stable_sort(due, std::greater(), &Request::Priority);
  for (const Request& request : due) {
    if (request.Requester) CarryOut(request);
  }
}

void ResourceLoader::CarryOut(const Request& request) {
  try {
    request.Load();
  } catch (const std::exception& error) {
    FrameworkLog::Fatal("Can not load '{0}': {1}", request.AssetName, error.what());
    if (request.OnFailure) request.OnFailure(error.what());
  }
}

}  // namespace Framework
