#pragma once

#include <string_view>

#include "platform/engine/scene/Signal.h"
#include "platform/framework/core/FrameworkComponent.h"

namespace Halvora {

/// Sorts the host's messages, "command:payload": "ad" hands how a video ended to the rewarded video, and
/// "permission" starts the statistics.
class HostMessageReceiver : public Framework::FrameworkComponent {
 public:
  /// Unknown commands are only logged.
  void ReceiveAppMessage(std::string_view message);
  void ReadPhoneStateReady(std::string_view result);
  /// The game has nothing to ask of its host.
  void CallApp() {}

 private:
  void OnCreate() override;

  Engine::Connection m_Messages;
};

}  // namespace Halvora
