#pragma once

#include <optional>
#include <vector>

#include "platform/engine/scene/Math.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/scene/Signal.h"

/// Fits the child "SafeArea" of a screen canvas to the screen's safe area, always down to the bottom edge,
/// and reports changes of the screen's size. The first registered helper that is shown watches the screen.
class CanvasHelper : public Engine::SceneBehaviour {
 public:
  /// The part of the screen, in screen units from the lower left, that no notch or rounded corner covers.
  /// The whole screen unless the host sets it.
  struct ScreenSafeArea {
    std::optional<Engine::Rect> area;
  };
  static Engine::Rect SafeArea();

  static inline Engine::Signal<> onOrientationChange, onResolutionChange;
  static bool isLandscape() { return s_IsLandscape; }

  /// The first registered helper's size; zero without one.
  static Engine::Vec2 GetCanvasSize();
  /// The "SafeArea" of the first helper that has one, or else the canvas size.
  static Engine::Vec2 GetSafeAreaSize();

  void ApplySafeArea();
  /// Set when a bottom inset was cut away.
  bool isChange = false;

 private:
  void OnCreate() override;
  void OnFrame(float elapsed) override;
  void OnDestroy() override;
  static void ResolutionChanged(Engine::Vec2 resolution);
  static void SafeAreaChanged(Engine::Rect area);

  /// What all helpers of a world share: they register in order, and the screen is watched once.
  struct Shared {
    std::vector<CanvasHelper*> helpers;
    bool screenChangeVarsInitialized = false;
    Engine::Vec2 lastResolution{0};
    Engine::Rect lastSafeArea{};
  };
  static Shared& Helpers();
  static inline bool s_IsLandscape = false;

  Engine::SceneObject* safeAreaTransform = nullptr;
};
