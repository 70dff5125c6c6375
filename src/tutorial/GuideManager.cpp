/*
 * Drives the tutorial from frame to frame. On start it subscribes to the form and entity events
 * and requests the guide form, the guide character and the arrow; the event handlers store each
 * one as it arrives. Once all three are there, OnFrame starts the saved step, then watches its
 * Finished flag, cleans up after it and starts the next. The saved step number decides what runs,
 * so it is raised after a step has been closed and not before. When no maker exists for the next
 * number, the object destroys itself.
 */
#include "tutorial/GuideManager.h"

#include <fmt/format.h>
#include <limits>

#include "foundation/Constants.h"
#include "foundation/startup/GameEntry.h"
#include "foundation/util/EntityExtension.h"
#include "platform/engine/scene/World.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/core/FrameworkLog.h"
#include "platform/framework/data/SettingStore.h"
#include "platform/framework/entity/EntityManager.h"
#include "platform/framework/form/FormManager.h"
#include "platform/services/UsageStatistics.h"
#include "simulation/entity/Arrow3D.h"
#include "simulation/game/ShopGame.h"
#include "tutorial/GuideSteps.h"
#include "tutorial/widgets/GuideManLogic.h"
#include "tutorial/widgets/UI_Guide.h"
#include "ui/core/forms/UIManager.h"

namespace Halvora::Guide {

namespace {

template <class TStep>
GuideBase& AddStep(Engine::SceneObject& object) {
  return object.Add<TStep>();
}

std::string LevelName(int step) {
  return fmt::format("guide-{0}", step);
}

}  // namespace

// Maps a saved step number to the function that adds that step's component. The keys must run from
// 1 to MaxStep without a gap, because ToStep takes a missing number as the end of the tutorial.
GuideManager::GuideManager()
    : stepGuider{{1, AddStep<Guide_OldMan>},
                 {2, AddStep<Guide_SolicitVisitor>},
                 {3, AddStep<Guide_UrgentOrder>},
                 {4, AddStep<Guide_UpgradeShop>}} {}

int GuideManager::CurrentStep() {
  // Every step beyond the last means that the tutorial is over.
  return GameEntry::Setting().GetInt(std::string(Constant::DataSaveKey::GuideStep), 1, 1,
                                     std::numeric_limits<int>::max());
}

void GuideManager::CurrentStep(int step) {
  Framework::SettingStore& settings = GameEntry::Setting();
  settings.SetInt(std::string(Constant::DataSaveKey::GuideStep), step);
  settings.Save();
}

bool GuideManager::IsGuiding() {
  Engine::SceneObject* object = Engine::World::Current().Root().Search("GuideManager");
  const GuideManager* manager = object ? object->Get<GuideManager>() : nullptr;
  return manager && manager->Guiding();
}

bool GuideManager::Guiding() const {
  // A step that has set Finished no longer counts as guiding, even though it stays attached until
  // the next OnFrame removes it.
  return m_CurrentGuide && !m_CurrentGuide->Finished();
}

bool GuideManager::isReady() const {
  return m_UiGuide && m_Arrow3D && m_GuideMan;
}

void GuideManager::OnStart() {
  // After step 4 the saved number is 5, and 5 > 4 switches the object off here, before anything is
  // subscribed or loaded.
  m_AllGuideFinished = CurrentStep() > MaxStep;
  if (m_AllGuideFinished) {
    Object().SetActive(false);
    return;
  }
  Framework::EventPool& events = GameEntry::Event();
  // Both subscriptions come before the requests below, because the handlers are the one way the
  // form, the guide and the arrow reach this object; without them isReady would stay false.
  m_FormOpened = events.Subscribe<Framework::OpenUIFormSuccessEventArgs>(
      [this](const Framework::OpenUIFormSuccessEventArgs& e) { OnUIOpened(e); });
  m_EntityShown = events.Subscribe<Framework::ShowEntitySuccessEventArgs>(
      [this](const Framework::ShowEntitySuccessEventArgs& e) { ShowEntitySuccessEventHandler(e); });
  InitGuideUI();
  EntityExtension::ShowGuideMan(GameEntry::Entity());
  CreateArrow3D();
}

void GuideManager::OnUIOpened(const Framework::OpenUIFormSuccessEventArgs& e) {
  if (auto* guide = dynamic_cast<UI_Guide*>(e.Form.Get())) m_UiGuide = guide;
}

void GuideManager::ShowEntitySuccessEventHandler(const Framework::ShowEntitySuccessEventArgs& e) {
  if (auto* man = dynamic_cast<GuideManLogic*>(e.Logic.Get())) {
    // A replacement stands as its predecessor did.
    const bool wasVisible = m_GuideManShown && m_CurrentGuide;
    m_GuideMan = man;
    m_GuideManShown = true;
    // Clearing this lets ReplaceLostEntities ask again if this guide is lost too.
    m_GuideManRequested = false;
    // On the first showing m_GuideManShown was still false, so he starts hidden and a step brings
    // him out. A replacement that arrives during a step is visible at once.
    man->SetActive(wasVisible);
    man->animationEnabled(wasVisible);
  } else if (e.EntityId == m_Arrow3DEntityId) {
    if (auto* arrow = dynamic_cast<Game::Arrow3D*>(e.Logic.Get())) {
      m_Arrow3D = arrow;
      m_Arrow3DShown = true;
      arrow->Hide();
    }
  }
}

void GuideManager::InitGuideUI() {
  GameEntry::UI().OpenUIForm(UIManager::GuideAssetName, "GuideGroup");
}

void GuideManager::CreateArrow3D() {
  m_Arrow3DEntityId = EntityExtension::ShowEntity<Game::Arrow3D>(
      GameEntry::Entity(), "Assets/GameMain/prefab/scene/guide_arrow.prefab", "DefaultGroup");
}

void GuideManager::OnFrame(float /*elapsed*/) {
  if (m_AllGuideFinished) {
    Object().SetActive(false);
    return;
  }
  // Runs before the step is looked at, so a running step gets fresh handles in the same frame in
  // which they are found.
  ReplaceLostEntities();
  if (m_CurrentGuide) {
    if (m_CurrentGuide->Finished()) {
      OnStepFinished();
      // Finishing step 4 saves 5, for which ToStep finds no maker; the false result ends the
      // tutorial.
      if (!ToNextStep()) OnGuideAllFinished();
    }
  } else if (isReady()) {
    // The result can be dropped here, as OnStart has already turned away numbers above MaxStep.
    ToStep(CurrentStep());
  }
}

// A prestige hides every entity the island has seen shown, Old Tam and the arrow too: they are shown again,
// and the running step is handed the new ones.
void GuideManager::ReplaceLostEntities() {
  // Asks for a new guide if one was shown before, his handle is now empty and no request is under
  // way. Without the last test, each frame until he arrives would send another request.
  if (m_GuideManShown && !m_GuideMan && !m_GuideManRequested) {
    m_GuideManRequested = true;
    EntityExtension::ShowGuideMan(GameEntry::Entity());
  }
  // The arrow needs no flag of its own for this: the entity manager is asked whether the last
  // requested id is still loading.
  if (m_Arrow3DShown && !m_Arrow3D && !GameEntry::Entity().IsLoadingEntity(m_Arrow3DEntityId))
    CreateArrow3D();
  if (m_CurrentGuide) {
    // An empty handle is not passed on; the step gets the new entity once it has arrived.
    if (m_GuideMan) m_CurrentGuide->guideMan = m_GuideMan;
    if (m_Arrow3D) m_CurrentGuide->arrow3D = m_Arrow3D;
  }
}

bool GuideManager::ToStep(int step) {
  const auto found = stepGuider.find(step);
  if (found == stepGuider.end()) return false;
  GuideBase& guide = found->second(Object());
  guide.uiGuide = m_UiGuide.Get();
  guide.game = Game::ShopGame::CurrentGame;
  guide.arrow3D = m_Arrow3D;
  guide.guideMan = m_GuideMan;
  m_CurrentGuide = guide;
  Services::UsageStatistics::Current().StartLevel(LevelName(step));
  return true;
}

bool GuideManager::ToNextStep() {
  Framework::FrameworkLog::Error("ToNextStep");
  const int next = CurrentStep() + 1;
  CurrentStep(next);
  return ToStep(next);
}

void GuideManager::OnStepFinished() {
  // The arrow and the form are tested first, since either may be gone by the time a step ends.
  if (m_Arrow3D) m_Arrow3D->Hide();
  if (m_UiGuide) {
    m_UiGuide->GetUIPointer().Hide();
    m_UiGuide->GetMask().Block(false);
  }
  if (m_CurrentGuide) m_CurrentGuide->Destroy();
  m_CurrentGuide = nullptr;
  // CurrentStep still names the step that has just ended, because ToNextStep raises it later.
  // Swapping the two calls would report step 2 as finished when step 1 was.
  Services::UsageStatistics::Current().FinishLevel(LevelName(CurrentStep()));
}

void GuideManager::OnGuideAllFinished() {
  Framework::FrameworkLog::Error("OnGuideAllFinished");
  m_AllGuideFinished = true;
  Object().Destroy();
}

void GuideManager::OnDestroy() {
  m_FormOpened = {};
  m_EntityShown = {};
}

}  // namespace Halvora::Guide
