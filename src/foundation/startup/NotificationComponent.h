#pragma once

#include <string_view>

#include "platform/engine/host/DateTime.h"
#include "platform/framework/core/FrameworkComponent.h"

namespace Halvora {

/// Takes reminders for the player. The game schedules none of them with the device.
class NotificationComponent : public Framework::FrameworkComponent {
 public:
  void AddNotification(Engine::DateTime /*notifyTime*/, std::string_view /*message*/) {}
};

}  // namespace Halvora
