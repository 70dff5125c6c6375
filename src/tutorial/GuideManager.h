#pragma once

#include <functional>
#include <map>

#include "platform/engine/scene/Handle.h"
#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/engine/scene/Signal.h"

class GuideManLogic;

namespace Framework {
struct OpenUIFormSuccessEventArgs;
struct ShowEntitySuccessEventArgs;
}  // namespace Framework

namespace Halvora::Game {
class Arrow3D;
}

namespace Halvora::Guide {

class GuideBase;
class UI_Guide;

/// The tutorial, one object of the game scene: it keeps the saved step, opens the guide form, shows the
/// guide and the arrow, and runs one step at a time. The saved step advances only when a step has
/// finished, so a step that is cut short by quitting runs again from its beginning.
class GuideManager final : public Engine::SceneBehaviour {
 public:
  static constexpr int MaxStep = 4;

  GuideManager();

  /// 1 to 4 name the next step; anything higher means the tutorial is over. Setting it saves at once.
  static int CurrentStep();
  static void CurrentStep(int step);
  /// Whether the game scene's tutorial is running a step now.
  static bool IsGuiding();

  bool Guiding() const;
  bool isReady() const;
  bool ToStep(int step);
  bool ToNextStep();
  void OnStepFinished();
  void OnGuideAllFinished();
  void InitGuideUI();
  void CreateArrow3D();

 protected:
  void OnStart() override;
  void OnFrame(float elapsed) override;
  void OnDestroy() override;

 private:
  /// Keep the guide form, and the guide character and arrow once shown; any other form or entity is ignored.
  void OnUIOpened(const Framework::OpenUIFormSuccessEventArgs& e);
  void ShowEntitySuccessEventHandler(const Framework::ShowEntitySuccessEventArgs& e);
  void ReplaceLostEntities();

  using StepMaker = std::function<GuideBase&(Engine::SceneObject&)>;

  std::map<int, StepMaker> stepGuider;
  Engine::Handle<GuideBase> m_CurrentGuide;
  bool m_AllGuideFinished = false;
  Engine::Handle<UI_Guide> m_UiGuide;
  int m_Arrow3DEntityId = 0;
  Engine::Handle<Game::Arrow3D> m_Arrow3D;
  Engine::Handle<GuideManLogic> m_GuideMan;
  Engine::Connection m_FormOpened, m_EntityShown;
  bool m_GuideManShown = false, m_GuideManRequested = false, m_Arrow3DShown = false;
};

}  // namespace Halvora::Guide
