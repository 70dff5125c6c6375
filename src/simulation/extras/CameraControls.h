#pragma once

#include "foundation/amounts/Money.h"
#include "platform/engine/input/FingerGestures.h"
#include "platform/engine/render/SceneText.h"
#include "platform/engine/scene/Handle.h"
#include "ui/core/RollingMoney.h"

// Early scene helpers of the island that no scene uses: the island's own camera is `TouchCamera` over
// `PanZoomCamera`.

/// Holds the finger gestures of its object: zoom, move and tap, looked up when it starts.
class CameraController final : public Engine::SceneBehaviour {
 private:
  void OnStart() override;

  Engine::Handle<Engine::FingerCameraZoom> m_CameraZoom;
  Engine::Handle<Engine::FingerCameraMove> m_CameraMove;
  Engine::Handle<Engine::FingerTap> m_FingerTap;
};

/// A queue of visitors of an early design; it does nothing.
class VisitorQueue final : public Engine::SceneBehaviour {};

/// Drags its object over the ground with the fingers: it moves by minus the fingers' movement across the
/// ground, never up or down.
class CameraDragMoveExtension final : public Engine::FingerCameraMove {
 public:
  void AfterFrame(float elapsed) override;

 private:
  void OnCreate() override { m_CachedTransform = Object(); }

  Engine::Handle<Engine::SceneObject> m_CachedTransform;
};

/// A till's text of an early design: it carries a scene text and a rolling number for a template, and shows
/// nothing itself.
class CasherMoney final : public Engine::SceneBehaviour {
 public:
  void Declare(Engine::Fields& fields) override;
  void Display(const Halvora::Money&) {}

 private:
  Engine::Handle<Engine::SceneText> meshText;
  Engine::Handle<Orvel::Components::RollingMoney> m_RollingMoney;
};
