#include "platform/services/Mediation.h"

#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/Log.h"
#include "platform/services/ServiceSlot.h"
#include "platform/services/VideoStandInCard.h"

namespace Services {

Mediation& Mediation::Current() {
  return ServiceSlot<Mediation, LocalMediation>::Get();
}

void Mediation::Install(std::unique_ptr<Mediation> service) {
  // Replacing the slot's pointer destroys the service before it, so references taken from Current
  // and handlers connected to the old signals do not carry over.
  ServiceSlot<Mediation, LocalMediation>::Install(std::move(service));
}

LocalMediation::~LocalMediation() {
  // The card's callback captures this object, so a card still on screen goes with the service.
  if (m_Card) m_Card->Destroy();
}

Engine::SceneObject* LocalMediation::Card() const {
  return m_Card;
}

void LocalMediation::Init(std::string_view, std::string_view adUnit) {
  Engine::Log::Info("[Mediation]init, ad unit:{}", adUnit);
}

void LocalMediation::ShowRewardedVideo() {
  if (m_Card) return;
  if (m_Ending == VideoEnding::Fail) return ShowFailed.Emit("the video could not be shown");
  Engine::World& world = Engine::World::Current();
  try {
    m_Card = &Engine::Templates::Current().Instantiate(CardAsset, world.Root());
  } catch (const std::exception& error) {
    Engine::Log::Fault("[Mediation]the video's card cannot be shown: {}", error.what());
    // m_Card is still unset here, so a later request tries again.
    ShowFailed.Emit("the video's card is missing");
    return;
  }
  VideoStandInCard& card = m_Card->GetOrAdd<VideoStandInCard>();
  card.Finished = [this](bool rewarded) { Finish(rewarded); };
  // With Cancel the card gets 3 seconds and a cancel after 1, so the cancel comes first; -1 turns
  // that timer off.
  card.Begin(VideoSeconds, m_Ending == VideoEnding::Cancel ? CancelAfterSeconds : -1);
  VideoOpened.Emit();
  VideoStarted.Emit();
}

void LocalMediation::Finish(bool rewarded) {
  // Cleared before the signals, so that a handler can ask for the next video at once; with m_Card
  // still set, ShowRewardedVideo would return without a word.
  m_Card = {};
  if (rewarded) {
    VideoEnded.Emit();
    VideoRewarded.Emit(Placement);
  }
  VideoClosed.Emit();
}

void LocalMediation::OnApplicationPause(bool paused) {
  Engine::Log::Info("[Mediation]paused:{}", paused);
}

HostActivity& HostActivity::Current() {
  return ServiceSlot<HostActivity, LocalHostActivity>::Get();
}

void HostActivity::Install(std::unique_ptr<HostActivity> host) {
  ServiceSlot<HostActivity, LocalHostActivity>::Install(std::move(host));
}

void LocalHostActivity::CallMethod(std::string_view method) {
  Engine::Log::Info("[HostActivity]no host activity runs '{}'", method);
}

}  // namespace Services
