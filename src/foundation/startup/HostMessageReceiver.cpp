/*
 * Listens to the world's host messages from its creation on, splits each at the first colon and
 * calls the component that the command stands for.
 */
#include "foundation/startup/HostMessageReceiver.h"

#include "foundation/startup/GameEntry.h"
#include "platform/engine/host/Log.h"
#include "platform/engine/scene/World.h"
#include "progression/analytics/AnalysisManager.h"
#include "progression/video/AdvertisementComponent.h"

namespace Halvora {

void HostMessageReceiver::OnCreate() {
  m_Messages = Engine::World::Current().HostMessage.Connect(
      std::bind_front(&HostMessageReceiver::ReceiveAppMessage, this));
}

void HostMessageReceiver::ReceiveAppMessage(std::string_view message) {
  if (message.empty()) return;
  Engine::Log::Error("[HostMessageReceiver]ReceiveAppMessage: {}", message);

  // Later colons stay in the payload: "ad:a:b" gives "ad" and "a:b". Without a colon the whole
  // message is the command and the payload is empty.
  const std::size_t colon = message.find(':');
  const std::string_view command = message.substr(0, colon);
  const std::string_view payload = colon == message.npos ? "" : message.substr(colon + 1);
  if (command == "ad") {
    GameEntry::Advertisement().OnRewardVideoFinished(payload);
  } else if (command == "permission") {
    ReadPhoneStateReady(payload);
  }
}

// The result is not looked at; its arrival alone starts the statistics.
void HostMessageReceiver::ReadPhoneStateReady(std::string_view) {
  GameEntry::AnalysisManager().Init();
}

}  // namespace Halvora
