#pragma once

#include <string_view>

#include "platform/engine/scene/Signal.h"
#include "platform/framework/core/FrameworkComponent.h"

namespace Halvora {

/// Sorts the host's messages, "command:payload", for the services that wait for them.
class HostMessageReceiver : public Framework::FrameworkComponent {
 public:
  /// Unknown commands are only logged.
  void ReceiveAppMessage(std::string_view message);
  void ReadPhoneStateReady(std::string_view /*result*/) { onPermission.Emit(); }
  /// The game has nothing to ask of its host.
  void CallApp() {}

  /// The payload of "ad": how a video ended.
  Engine::Signal<std::string_view> onVideoResult;
  /// "permission": statistics may start.
  Engine::Signal<> onPermission;

 private:
  void OnCreate() override;

  Engine::Connection m_Messages;
};

}  // namespace Halvora
