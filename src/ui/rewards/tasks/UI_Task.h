#pragma once

#include <vector>

#include "platform/engine/scene/Handle.h"
#include "ui/core/UGui.h"

namespace Halvora {
class IAchievement;
}

/// The task list: every achievement with its stages, progress and gold-bar reward, and a claim for a reached
/// stage that flies its gold bars into the counter and moves on to the next stage.
class UI_Task final : public UGui {
 public:
  static constexpr auto AssetPath = "Assets/GameMain/UI/UI_Task/prefab/UI_Task.prefab";

  /// A row's claim button hands its row, named with the achievement's id.
  void CompleteTask(Engine::SceneObject& row);

  void Declare(Engine::Fields& fields) override;

 private:
  void OnOpen(const Framework::UserData& userData) override;
  void Render(Engine::SceneObject& row, Halvora::IAchievement& achievement) const;

  Engine::Handle<Engine::SceneObject> _transformContent, _objItem;
  std::vector<Engine::SceneObject*> list;
  std::vector<Halvora::IAchievement*> taskList;
};
