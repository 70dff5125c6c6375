#pragma once

#include <map>
#include <memory>
#include <vector>

#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {
class Animator;
class Camera;
class ParticleSystem;
class RawImage;
}  // namespace Engine

/// Pictures of 3D objects drawn by a camera into a texture that raw images show. Each camera draws only in
/// frames in which one of its images is on screen. `Init` makes a new texture each time it is called.
namespace Previews {

/// A new texture of that size, made the camera's target and shown on each image that is set.
std::shared_ptr<Engine::RenderTexture> Into(Engine::Camera* camera, int width, int height,
                                            std::initializer_list<Engine::RawImage*> images);

}  // namespace Previews

/// A shine effect behind a reward.
class UIShining : public Engine::SceneBehaviour {
 public:
  Engine::Handle<Engine::ParticleSystem> particle;

  void Init(Engine::RawImage& rawImage);
  /// Shows the first child and plays the particles; `SetIdle` hides the child.
  void SetActive();
  void SetIdle();

  void Declare(Engine::Fields& fields) override;

 private:
  std::shared_ptr<Engine::RenderTexture> rt;
};

/// The bubbles over the HUD's manager and promotion buttons; the particles play while either is wanted and
/// one of its images is shown.
class UIBubble : public Engine::SceneBehaviour {
 public:
  Engine::Handle<Engine::ParticleSystem> particle;
  std::vector<Engine::Handle<Engine::RawImage>> _rawImages;
  int _width = 256, _height = 256;
  bool jingliren = false, cuxiao = false;

  void Init();
  void Init(Engine::RawImage& rawImage1, Engine::RawImage& rawImage2);
  void SetActiveJingliren();
  void SetActiveCuxiao();
  void SetIdleJingliren();
  void SetIdleCuxiao();

  void Declare(Engine::Fields& fields) override;

 private:
  void OnCreate() override;
  void OnStart() override;
  void AfterFrame(float elapsed) override;
  void Wake();
  void Rest();
  const std::shared_ptr<Engine::RenderTexture>& Texture();

  std::shared_ptr<Engine::RenderTexture> m_Texture;
  bool m_Active = false;
};

/// The treasure chest of the card draw: it opens when its animator's flag "play" is set.
class UIBaoxiang : public Engine::SceneBehaviour {
 public:
  Engine::Handle<Engine::Animator> ani;
  Engine::Handle<Engine::ParticleSystem> particleSystem;

  void Init(Engine::RawImage& rawImage);
  void SetBaoxiangOpen();
  /// Closes the lid and hides the chest 0.5 s later, even if it was opened again meanwhile.
  void SetBaoxiangIdle();
  void PlayEff();
  /// Whether the clip that played when the chest started has run to its end.
  bool IsPlaying() const;

  void Declare(Engine::Fields& fields) override;

 private:
  std::shared_ptr<Engine::RenderTexture> rt;
};

/// The turning model of a magic store keeper, loaded once per id from "dianzhang" + id.
class UIDianzhang : public Engine::SceneBehaviour {
 public:
  std::map<int, Engine::Handle<Engine::SceneObject>> list;
  Engine::Handle<Engine::SceneObject> nowTs;
  bool CanRotatiion = false;
  int nowID = 0;
  Engine::Vec3 basePos{-0.05f, -0.8f, 1.8f};
  Engine::Vec3 baseRot{0, 180, 0};
  float speed = 50;
  /// How many times faster the model turns with its back to the camera than facing it; 1 turns it evenly.
  float backSpeed = 1;
  /// The turn angle in degrees: a model faces the camera at 180 and shows its back at 0.
  float z = 0;

  void Init(Engine::RawImage& rawImage);
  void OnPlay(int id);
  void OnIdle();

  void Declare(Engine::Fields& fields) override;

  /// Where the model of a keeper lies.
  static std::string ModelAsset(int id);

 private:
  void OnFrame(float elapsed) override;

  std::shared_ptr<Engine::RenderTexture> rt;
};

namespace Orvel::Components::UI {

/// Shows its camera's picture on its images; the shop detail screen calls `Init` once.
class UICameraRenderImage : public Engine::SceneBehaviour {
 public:
  std::vector<Engine::Handle<Engine::RawImage>> images;
  int width = 256, height = 256;

  void Init();

  void Declare(Engine::Fields& fields) override;

 private:
  std::shared_ptr<Engine::RenderTexture> m_Texture;
};

}  // namespace Orvel::Components::UI
