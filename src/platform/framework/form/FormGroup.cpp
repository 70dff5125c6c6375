/*
 * Keeps the stack of a group's open forms and tells them how they lie in it. `PutOnTop` and
 * `Remove` change just the list, so a `Refresh` has to follow before the forms learn their new
 * depth, pause and cover.
 */
#include "platform/framework/form/FormGroup.h"

#include <utility>

#include "platform/engine/assets/Fields.h"

namespace Framework {

void FormGroup::Declare(Engine::Fields& fields) {
  fields.Field("depth", m_Depth);
}

void FormGroup::SetDepth(int depth) {
  m_Depth = depth;
  if (auto* helper = Object().Get<FormGroupHelper>()) helper->SetDepth(depth);
  Refresh();
}

FormBehaviour* FormGroup::GetUIForm(std::string_view assetName) const {
  for (FormBehaviour* form : m_Forms) {
    if (form && form->AssetName() == assetName) return form;
  }
  return nullptr;
}

void FormGroup::PutOnTop(FormBehaviour& form) {
  // Taking the form out first makes this a move for one that is already in the stack.
  Remove(form);
  m_Forms.emplace(m_Forms.begin(), form);
  form.Object().SetParent(Object());
}

void FormGroup::Remove(FormBehaviour& form) {
  std::erase(m_Forms, &form);
}

void FormGroup::Refresh() {
  std::erase(m_Forms, nullptr);
  // A hook that closes a form refreshes the group anew, and this pass then has nothing left to say.
  const int pass = ++m_Refreshes;
  const auto isCurrent = [&] { return pass == m_Refreshes; };

  bool paused = false;
  for (std::size_t index = 0; isCurrent() && index < m_Forms.size(); ++index) {
    FormBehaviour& form = *m_Forms[index];
    // With three forms, index 0 is told depth 3 and index 2 depth 1.
    form.OnDepthChanged(m_Depth, static_cast<int>(m_Forms.size() - index));
    if (isCurrent()) SetPaused(form, paused);
    if (isCurrent()) SetCovered(form, index > 0);
    // Added after the form's own turn, so a form pauses those below it but not itself.
    paused |= form.m_PausesCovered;
  }
}

void FormGroup::SetPaused(FormBehaviour& form, bool paused) {
  if (std::exchange(form.m_Paused, paused) == paused) return;
  form.SetVisible(!paused);
  paused ? form.OnPause() : form.OnResume();
}

void FormGroup::SetCovered(FormBehaviour& form, bool covered) {
  if (std::exchange(form.m_Covered, covered) == covered) return;
  covered ? form.OnCover() : form.OnReveal();
}

}  // namespace Framework
