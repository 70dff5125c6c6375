/*
 * Anchors each canvas's "SafeArea" child to the usable part of the screen. The helpers share one
 * list and the last seen screen values through a world service. Each frame the first visible
 * helper compares those values with the current ones and passes changes on to listeners or to all
 * the helpers.
 */
#include "ui/core/forms/CanvasHelper.h"

#include <algorithm>

#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/World.h"

using Engine::Rect;
using Engine::Vec2;
using Engine::World;

Rect CanvasHelper::SafeArea() {
  World& world = World::Current();
  // Without a set area the whole screen counts as safe.
  return world.Service<ScreenSafeArea>().area.value_or(Rect{Vec2(0), world.ScreenSize()});
}

CanvasHelper::Shared& CanvasHelper::Helpers() {
  return World::Current().Service<Shared>();
}

Vec2 CanvasHelper::GetCanvasSize() {
  const auto& helpers = Helpers().helpers;
  return helpers.empty() ? Vec2(0) : helpers.front()->Object().Size();
}

Vec2 CanvasHelper::GetSafeAreaSize() {
  for (const CanvasHelper* helper : Helpers().helpers) {
    if (helper->safeAreaTransform) return helper->safeAreaTransform->Size();
  }
  return GetCanvasSize();
}

void CanvasHelper::OnCreate() {
  auto& [helpers, screenChangeVarsInitialized, lastResolution, lastSafeArea] = Helpers();
  if (std::find(helpers.begin(), helpers.end(), this) == helpers.end()) helpers.push_back(this);
  Engine::SceneObject* child = Object().Find("SafeArea");
  safeAreaTransform = child && child->IsWidget() ? child : nullptr;
  // The first helper records the starting values; if later ones overwrote them, a change that
  // hasn't been noticed yet would be lost.
  if (!screenChangeVarsInitialized) {
    lastResolution = World::Current().ScreenSize();
    lastSafeArea = SafeArea();
    screenChangeVarsInitialized = true;
  }
  ApplySafeArea();
}

void CanvasHelper::OnDestroy() {
  // The shared list holds raw pointers, so a helper must leave it before it goes.
  std::erase(Helpers().helpers, this);
}

void CanvasHelper::ApplySafeArea() {
  if (!safeAreaTransform) return;
  const Rect area = SafeArea();
  const Vec2 screen = World::Current().ScreenSize();
  Vec2 min = area.min / screen;
  const Vec2 max = area.max / screen;
  // The inset at the low y edge is given up. On a 1000 by 2000 screen with an area from y 100 to
  // 1900, the anchors run from 0, not 0.05, to 0.95.
  if (min.y != 0) {
    isChange = true;
    min.y = 0;
  }
  Engine::Anchors anchors = safeAreaTransform->GetAnchors();
  anchors.min = min;
  anchors.max = max;
  safeAreaTransform->SetAnchors(anchors);
}

void CanvasHelper::OnFrame(float) {
  const auto& [helpers, initialized, lastResolution, lastSafeArea] = Helpers();
  // A closed form is kept but runs no frames, so the first helper that is shown watches the screen.
  const auto watcher = std::ranges::find_if(
      helpers, [](const CanvasHelper* helper) { return helper->Object().ActiveInTree(); });
  if (watcher == helpers.end() || *watcher != this) return;
  const Vec2 resolution = World::Current().ScreenSize();
  if (resolution != lastResolution) ResolutionChanged(resolution);
  // With no set area, a new screen size changes the safe area as well, so both handlers run in the
  // same frame.
  if (const Rect area = SafeArea(); area != lastSafeArea) SafeAreaChanged(area);
}

void CanvasHelper::ResolutionChanged(Vec2 resolution) {
  Helpers().lastResolution = resolution;
  // Set before the signal so that listeners read the new orientation; a square screen isn't
  // landscape.
  s_IsLandscape = resolution.x > resolution.y;
  onResolutionChange.Emit();
}

void CanvasHelper::SafeAreaChanged(Rect area) {
  Helpers().lastSafeArea = area;
  // Includes helpers in hidden forms, which run no frames to notice the change themselves.
  for (CanvasHelper* helper : Helpers().helpers) helper->ApplySafeArea();
}
