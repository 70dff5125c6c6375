/*
 * Shows what a camera sees inside the interface: the camera on a component's own object draws into
 * a render texture, and raw images display that same texture. An Init call makes or hands out the
 * texture and connects both ends. After that the components differ in what they drive in front of
 * the camera: particles, an animator, or a turning model that is loaded on demand.
 */
#include "ui/core/previews/Previews.h"

#include <fmt/format.h>
#include <cmath>

#include "platform/engine/assets/Assets.h"
#include "platform/engine/assets/Fields.h"
#include "platform/engine/assets/Templates.h"
#include "platform/engine/render/Camera.h"
#include "platform/engine/render/ParticleSystem.h"
#include "platform/engine/tween/Animator.h"
#include "platform/engine/widgets/RawImage.h"

using Engine::RawImage;
using Engine::RenderTexture;

namespace Previews {

std::shared_ptr<RenderTexture> Into(Engine::Camera* camera, int width, int height,
                                    std::initializer_list<RawImage*> images) {
  auto texture = std::make_shared<RenderTexture>(width, height);
  // A missing camera or image is skipped, and the texture is still made and returned.
  if (camera) camera->SetTarget(texture);
  for (RawImage* image : images) {
    if (image) image->SetTexture(texture);
  }
  return texture;
}

}  // namespace Previews

void UIShining::Declare(Engine::Fields& fields) {
  fields.Field("particle", particle);
  fields.Operation("SetActive", this, &UIShining::SetActive);
  fields.Operation("SetIdle", this, &UIShining::SetIdle);
}

void UIShining::Init(RawImage& rawImage) {
  rt = Previews::Into(Object().Get<Engine::Camera>(), 1024, 1024, {&rawImage});
}

void UIShining::SetActive() {
  // The first child is switched on before the particles are started; SetIdle switches off that
  // child and does not touch the particles directly.
  if (Object().ChildCount() > 0) Object().Child(0).SetActive(true);
  if (particle) particle->Play();
}

void UIShining::SetIdle() {
  if (Object().ChildCount() > 0) Object().Child(0).SetActive(false);
}

void UIBubble::Declare(Engine::Fields& fields) {
  fields.Field("particle", particle);
  fields.Field("rawImages", _rawImages);
  fields.Field("width", _width);
  fields.Field("height", _height);
  fields.Operation("SetActiveJingliren", this, &UIBubble::SetActiveJingliren);
  fields.Operation("SetActiveCuxiao", this, &UIBubble::SetActiveCuxiao);
  fields.Operation("SetIdleJingliren", this, &UIBubble::SetIdleJingliren);
  fields.Operation("SetIdleCuxiao", this, &UIBubble::SetIdleCuxiao);
}

const std::shared_ptr<RenderTexture>& UIBubble::Texture() {
  // Made on first use, so that the camera in OnCreate and the images in Init share one texture
  // whichever asks first. Changes of the size after that have no effect on it.
  if (!m_Texture) m_Texture = std::make_shared<RenderTexture>(_width, _height);
  return m_Texture;
}

void UIBubble::OnCreate() {
  if (auto* camera = Object().Get<Engine::Camera>()) camera->SetTarget(Texture());
}

void UIBubble::OnStart() {
  // Requests made before the start are dropped here.
  jingliren = cuxiao = false;
  Init();
}

void UIBubble::Init() {
  for (const auto& image : _rawImages) {
    if (image) image->SetTexture(Texture());
  }
}

void UIBubble::Init(RawImage& rawImage1, RawImage& rawImage2) {
  // Takes the place of the texture made from the template's size, and the camera is pointed at the
  // new one; the images in _rawImages are not updated by this call.
  m_Texture = Previews::Into(Object().Get<Engine::Camera>(), 1024, 1024, {&rawImage1, &rawImage2});
}

void UIBubble::AfterFrame(float) {
  const bool shown = std::any_of(_rawImages.begin(), _rawImages.end(),
                                 [](const auto& image) { return image && image->Object().ActiveInTree(); });
  // Acts only when visibility flips, so the particles are not started anew on every frame. One
  // image active in the tree is enough to count as shown.
  if (!particle || shown == m_Active) return;
  m_Active = shown;
  if (shown) {
    particle->Play();
  } else {
    particle->Stop();
  }
}

void UIBubble::Wake() {
  // An object that is already active is left alone, so a second request does not restart its
  // particles.
  if (particle && !particle->Object().Active()) {
    particle->Object().SetActive(true);
    particle->Play();
  }
}

void UIBubble::Rest() {
  // The object goes to rest only when neither flag is set: with both on, clearing jingliren keeps
  // it active and clearing cuxiao then switches it off.
  if (!jingliren && !cuxiao && particle) particle->Object().SetActive(false);
}

void UIBubble::SetActiveJingliren() {
  jingliren = true;
  Wake();
}

void UIBubble::SetActiveCuxiao() {
  cuxiao = true;
  Wake();
}

void UIBubble::SetIdleJingliren() {
  jingliren = false;
  Rest();
}

void UIBubble::SetIdleCuxiao() {
  cuxiao = false;
  Rest();
}

void UIBaoxiang::Declare(Engine::Fields& fields) {
  fields.Field("ani", ani);
  fields.Field("particleSystem", particleSystem);
  fields.Operation("SetBaoxiangOpen", this, &UIBaoxiang::SetBaoxiangOpen);
  fields.Operation("SetBaoxiangIdle", this, &UIBaoxiang::SetBaoxiangIdle);
  fields.Operation("PlayEff", this, &UIBaoxiang::PlayEff);
}

void UIBaoxiang::Init(RawImage& rawImage) {
  rt = Previews::Into(Object().Get<Engine::Camera>(), 1080, 1920, {&rawImage});
}

void UIBaoxiang::SetBaoxiangOpen() {
  Object().SetActive(true);
  if (ani) ani->Set("play", true);
}

void UIBaoxiang::SetBaoxiangIdle() {
  if (ani) ani->Set("play", false);
  // The object stays active for half a second after the flag is cleared, which leaves the animator
  // time to react before it disappears.
  CallAfter(0.5f, [this] { Object().SetActive(false); });
}

void UIBaoxiang::PlayEff() {
  if (particleSystem) particleSystem->Play();
}

bool UIBaoxiang::IsPlaying() const {
  // True from a normalized time of 1 onwards: 0.5 gives false, 1.2 gives true, and a missing
  // animator gives false.
  return ani && ani->NormalizedTime() >= 1;
}

std::string UIDianzhang::ModelAsset(int id) {
  return fmt::format("Assets/GameMain/UI/Preview/dianzhang{}.prefab", id);
}

void UIDianzhang::Declare(Engine::Fields& fields) {
  fields.Field("basePos", basePos);
  fields.Field("baseRot", baseRot);
  fields.Field("speed", speed);
  fields.Field("backSpeed", backSpeed);
  fields.Field("z", z);
}

void UIDianzhang::Init(RawImage& rawImage) {
  rt = Previews::Into(Object().Get<Engine::Camera>(), 256, 256, {&rawImage});
}

void UIDianzhang::OnIdle() {
  // With no current model there is nothing to put back; otherwise it returns to its base pose and
  // is hidden, not destroyed, so OnPlay can show it again.
  if (!nowTs) return;
  CanRotatiion = false;
  nowTs->SetLocalPosition(basePos);
  nowTs->SetLocalRotation(Engine::Euler(baseRot));
  nowTs->SetActive(false);
}

void UIDianzhang::OnPlay(int id) {
  // Hides the previous model before nowTs is changed, so that it does not stay visible beside the
  // new one.
  OnIdle();
  nowID = id;
  // A cached handle can have gone empty; the model is then instantiated again and its entry in
  // list replaced.
  if (const auto cached = list.find(id); cached != list.end() && cached->second) {
    nowTs = cached->second;
    CanRotatiion = true;
    nowTs->SetActive(true);
    return;
  }
  const std::string asset = ModelAsset(id);
  if (!Engine::Assets::Current().Exists(asset)) {
    // Without the asset nothing is shown, and the empty handle keeps OnFrame from turning
    // anything, though nowID already holds the new id.
    nowTs = {};
    return;
  }
  Engine::SceneObject& model = Engine::Templates::Current().Instantiate(asset, Object());
  model.SetLayer(Engine::LayerByName("UIModel"));
  model.SetLocalPosition(basePos);
  model.SetLocalRotation(Engine::Euler(baseRot));
  list[id] = model;
  nowTs = model;
  CanRotatiion = true;
}

void UIDianzhang::OnFrame(float elapsed) {
  if (!CanRotatiion || !nowTs) return;
  // The angle is in degrees and starts again at 0 once past a full turn, dropping the small
  // excess.
  if (z > 360) z = 0;
  // Eases from the full speed at the face to backSpeed times it at the back, so the face shows most of a
  // turn.
  const float back = (1 + std::cos(glm::radians(z))) / 2;
  const float away = back * back;
  // At 0 degrees away is 1 and the rate is speed times backSpeed; at 180 it is 0 and the rate is
  // speed alone. With a backSpeed of 3 the factors at 0, 90 and 180 degrees are 3, 1.5 and 1.
  z += elapsed * speed * (1 + (backSpeed - 1) * away);
  // The running angle replaces the y part of baseRot, while x and z keep the base tilt.
  nowTs->SetLocalRotation(Engine::Euler({baseRot.x, z, baseRot.z}));
}

namespace Orvel::Components::UI {

void UICameraRenderImage::Declare(Engine::Fields& fields) {
  fields.Field("images", images);
  fields.Field("width", width);
  fields.Field("height", height);
}

void UICameraRenderImage::Init() {
  // Each call makes a new texture from the current width and height and reconnects the camera and
  // the images to it, so the fields must be filled first.
  m_Texture = std::make_shared<RenderTexture>(width, height);
  if (auto* camera = Object().Get<Engine::Camera>()) camera->SetTarget(m_Texture);
  for (const auto& image : images) {
    if (image) image->SetTexture(m_Texture);
  }
}

}  // namespace Orvel::Components::UI
