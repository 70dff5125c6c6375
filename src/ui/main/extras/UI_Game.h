#pragma once

#include <vector>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneObject.h"
#include "ui/core/UGui.h"

namespace Halvora::UI {

/// A marker of the overhead form that follows a scene object.
class HudComponent : public Engine::SceneBehaviour {
 public:
  /// The scene object followed; a marker without one stays where it is.
  Engine::Handle<Engine::SceneObject> target;
};

/// A form of markers that hang 5 units above scene objects, wherever the island's camera looks.
class UI_Game : public UGui {
 public:
  /// A new marker from the template, under the form; the caller sets its `target`.
  Engine::SceneObject& CreateHUD();
  const std::vector<Engine::Handle<HudComponent>>& Huds() const { return m_Huds; }

  void Declare(Engine::Fields& fields) override;

 private:
  void OnOpen(const Framework::UserData& userData) override;
  void OnUpdate(float elapseSeconds, float realElapseSeconds) override;

  Engine::Handle<Engine::SceneObject> m_Template;
  std::vector<Engine::Handle<HudComponent>> m_Huds;
};

namespace v1 {
/// An earlier HUD that does nothing.
class UI_Main : public Engine::SceneBehaviour {};
}  // namespace v1

}  // namespace Halvora::UI
