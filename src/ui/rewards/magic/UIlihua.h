#pragma once

#include <memory>

#include "platform/engine/render/RenderTexture.h"
#include "platform/engine/scene/SceneObject.h"

namespace Engine {
class Camera;
class RawImage;
}  // namespace Engine

/// The fireworks over a keeper who has just joined or grown, drawn by their own camera into a raw image.
/// They rest until `PlayEff`, which fires one round of bursts.
class UIlihua : public Engine::SceneBehaviour {
 public:
  static constexpr auto Asset = "Assets/GameMain/UI/Preview/LihuaCamera.prefab";
  /// How long one round of bursts lasts.
  static constexpr float RoundSeconds = 2.4f;

  Engine::Handle<Engine::Camera> cam;
  std::shared_ptr<Engine::RenderTexture> rt;

  /// Makes the fireworks of `rawImage` out of the preview of `Asset`, under `parent`, and names it "Lihua"
  /// followed by the id.
  static UIlihua& Create(Engine::SceneObject& parent, Engine::RawImage& rawImage, int id);

  /// The camera stands at (id × 1000, id × 1000, 0), so that no two views overlap; id -1 is the detail
  /// popup's small view.
  void Init(Engine::RawImage& rawImage, int id);
  void PlayEff();
  /// Whether a round is under way.
  bool Playing() const { return m_Playing; }

 private:
  void Rest();

  bool m_Playing = false;
};
