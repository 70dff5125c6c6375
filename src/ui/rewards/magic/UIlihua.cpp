/*
 * Draws bursts of particles with a camera of their own into a raw image. Create instantiates the
 * preview and Init places it, makes the texture and puts it to rest; PlayEff then runs one round
 * and Rest ends it.
 */
#include "ui/rewards/magic/UIlihua.h"

#include "platform/engine/assets/Templates.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ParticleSystem.h"
#include "ui/core/previews/Previews.h"

UIlihua& UIlihua::Create(Engine::SceneObject& parent, Engine::RawImage& rawImage, int id) {
  Engine::SceneObject& preview = Engine::Templates::Current().Instantiate(Asset, parent);
  preview.SetName("Lihua" + std::to_string(id));
  auto& lihua = preview.GetOrAdd<UIlihua>();
  lihua.Init(rawImage, id);
  return lihua;
}

void UIlihua::Init(Engine::RawImage& rawImage, int id) {
  cam = Object().Get<Engine::Camera>();
  // Keeper 3 stands at (3000, 3000, 0).
  const float offset = static_cast<float>(id) * 1000;
  Object().SetPosition({offset, offset, 0});
  rt = id == -1 ? Previews::Into(cam.Get(), 500, 500, {&rawImage})
                : Previews::Into(cam.Get(), 1080, 1920, {&rawImage});
  Rest();
  // The preview's bursts start by themselves once they run: they wait for a success.
  CallAfter(0, [this] {
    if (!m_Playing) Rest();
  });
}

void UIlihua::PlayEff() {
  for (auto* particles : Object().AllBelow<Engine::ParticleSystem>()) particles->Play();
  m_Playing = true;
  // Drops the Rest still due from an earlier round, which would otherwise cut a replay short: a
  // second start after 1 second still gets its full 2.4 seconds.
  StopCalls();
  CallAfter(RoundSeconds, [this] { Rest(); });
}

void UIlihua::Rest() {
  for (auto* particles : Object().AllBelow<Engine::ParticleSystem>()) particles->Stop();
  m_Playing = false;
}
