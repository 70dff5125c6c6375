/*
 * Builds the locked-island tip once, as a paused sequence that shows it, moves and fades it
 * together, then hides it; each `ShowLockTips` replays it.
 */
#include "ui/main/map/UI_Map.h"

#include "platform/engine/assets/Fields.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/tween/Tweens.h"
#include "platform/engine/widgets/Text.h"

void UI_Map::Declare(Engine::Fields& fields) {
  UGui::Declare(fields);
  fields.Required("lockedTips", lockedTips);
  fields.Operation("ShowLockTips", this, &UI_Map::ShowLockTips);
}

void UI_Map::OnCreate() {
  UGui::OnCreate();
  Engine::SceneObject& tip = *lockedTips;
  Engine::Text* text = tip.GetBelow<Engine::Text>();
  m_Sequence = Engine::Sequence(*this);
  m_Sequence.AppendCallback([tips = lockedTips] {
    if (tips) tips->SetActive(true);
  });
  m_Sequence.Append(Engine::MoveTo(tip, lockedTipsMoveEndVal, lockedTipsShowTime));
  if (text) m_Sequence.Join(Engine::FadeTo(*text, 0.2f, lockedTipsShowTime));
  m_Sequence.AppendCallback([tips = lockedTips] {
    if (tips) tips->SetActive(false);
  });
  // Keeping the sequence lets it be restarted after it has finished, and the pause stops it from
  // playing before the first tap.
  m_Sequence.Keep().Pause();
}

void UI_Map::ShowLockTips() {
  m_Sequence.Restart();
}
