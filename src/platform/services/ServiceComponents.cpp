#include "platform/services/ServiceComponents.h"

#include "platform/engine/assets/ComponentRegistry.h"
#include "platform/services/VideoStandInCard.h"

namespace Services {

void RegisterServiceComponents(Engine::ComponentRegistry& registry) {
  registry.Add<VideoStandInCard>("VideoStandInCard");
}

}  // namespace Services
