/*
 * Opens forms once their assets have loaded and moves them between the open and the closed list.
 * `OpenUIForm` notes a serial id in `m_Loading`, and `Open` then reuses a closed form of that
 * asset or creates one, puts it on top of its group and runs its hooks. Closing moves the form
 * back to the closed list. After each change to a stack the group is refreshed, so the other forms
 * learn of it.
 */
#include "platform/framework/form/FormManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/engine/assets/Templates.h"
#include "platform/engine/host/Log.h"
#include "platform/framework/core/EventPool.h"
#include "platform/framework/resource/ResourceLoader.h"
#include "platform/framework/text/Format.h"

namespace Framework {
namespace {

FormBehaviour* FindForm(const std::vector<Engine::Handle<FormBehaviour>>& forms, auto matches) {
  for (FormBehaviour* form : forms) {
    if (form && matches(*form)) return form;
  }
  return nullptr;
}

}  // namespace

int FormManager::OpenUIForm(std::string assetName, std::string groupName, UserData userData) {
  return OpenUIForm({std::move(assetName), std::move(groupName), std::move(userData)});
}

int FormManager::OpenUIForm(FormRequest request) {
  // Ids start at 1, which leaves 0 to forms that `Prepare` has built but nobody has opened yet.
  const int serialId = ++m_LastSerialId;
  m_Loading.emplace(serialId, request.AssetName);
  Get<ResourceLoader>().Load(
      *this, request.AssetName, request.Priority,
      [=, this] {
        // Nothing is left to erase if the form was closed while it loaded, and it then stays
        // unopened.
        if (m_Loading.erase(serialId)) Open(serialId, request);
      },
      [=, this](const std::string& error) {
        // Drops the loading entry, and raises `FormClosed` if the form was still awaited.
        CloseUIForm(serialId);
        Get<EventPool>().Fire(this, OpenUIFormFailureEventArgs{{}, request, serialId, error});
      });
  return serialId;
}

void FormManager::Open(int serialId, const FormRequest& request) {
  FormGroup* group = GetUIGroup(request.GroupName);
  if (!group) throw std::logic_error(Format("There is no form group '{0}'.", request.GroupName));

  FormBehaviour* kept = TakeClosed(request.AssetName);
  FormBehaviour& form = kept ? *kept : Create(request.AssetName, *group);
  form.m_SerialId = serialId;
  form.m_AssetName = request.AssetName;
  form.m_GroupName = request.GroupName;
  form.m_PausesCovered = request.PauseCoveredForms;
  // A kept form may still carry flags from its last opening. Cleared, they match its place on top,
  // so `Refresh` does not greet it with `OnResume` or `OnReveal`.
  form.m_Paused = form.m_Covered = false;
  form.m_Open = true;
  m_Open.emplace_back(form);
  group->PutOnTop(form);

  // Has to follow `m_Open = true`, since `SetVisible` refuses to show a closed form.
  form.SetVisible(true);
  if (!form.m_Initialised) form.OnInit(request.UserData);
  form.m_Initialised = true;
  // `OnInit` may have closed the form. It counts as initialised even so, and its next opening goes
  // straight to `OnOpen`.
  if (form.m_Open) form.OnOpen(request.UserData);
  group->Refresh();
  Get<EventPool>().Fire(this, OpenUIFormSuccessEventArgs{{}, form, request.UserData});
}

bool FormManager::Prepare(const std::string& assetName, std::string_view groupName) {
  const auto named = [&](const auto& form) { return form.AssetName() == assetName; };
  if (FindForm(m_Open, named) || FindForm(m_Closed, named)) return true;
  FormGroup* group = GetUIGroup(groupName);
  if (!group) return false;
  try {
    FormBehaviour& form = Create(assetName, *group);
    // `TakeClosed` finds the form by this name. `OnInit` is left to the first real opening, which
    // has the user data for it.
    form.m_AssetName = assetName;
    form.m_GroupName = std::string(groupName);
    m_Closed.emplace_back(form);
    return true;
  } catch (const std::exception& error) {
    Engine::Log::Fault("The form {} cannot be opened: {}", assetName, error.what());
    return false;
  }
}

FormBehaviour* FormManager::TakeClosed(const std::string& assetName) {
  FormBehaviour* form =
      FindForm(m_Closed, [&](const auto& closed) { return closed.AssetName() == assetName; });
  std::erase(m_Closed, form);
  return form;
}

FormBehaviour& FormManager::Create(const std::string& assetName, FormGroup& group) {
  Engine::SceneObject& object = Engine::Templates::Current().Instantiate(assetName, group.Object(), false);
  if (auto* form = object.Get<FormBehaviour>()) return *form;
  // Destroyed before the throw, so that no useless object stays behind under the group.
  object.Destroy();
  throw std::runtime_error("the template's root has no form component");
}

void FormManager::CloseUIForm(int serialId, const UserData& userData) {
  // An id is either loading or open, so `FormClosed` is raised once in both cases, and not at all
  // for an unknown id.
  const bool wasLoading = m_Loading.erase(serialId) > 0;
  if (FormBehaviour* form = GetUIForm(serialId)) {
    CloseUIForm(*form, userData);
  } else if (wasLoading) {
    FormClosed.Emit();
  }
}

void FormManager::CloseUIForm(FormBehaviour& form, const UserData& userData) {
  // A close from within `OnClose` ends here, as the flag is already down.
  if (!std::exchange(form.m_Open, false)) return;
  FormGroup& group = *GetUIGroup(form.GroupName());
  group.Remove(form);
  std::erase(m_Open, &form);
  m_Closed.emplace_back(form);

  form.OnClose(userData);
  form.SetVisible(false);
  // Comes after the removal, so that forms this one covered or paused are revealed and resumed.
  group.Refresh();
  FormClosed.Emit();
}

void FormManager::RefocusUIForm(FormBehaviour& form, const UserData& userData) {
  if (!form.IsOpen()) return;
  FormGroup& group = *GetUIGroup(form.GroupName());
  group.PutOnTop(form);
  group.Refresh();
  // The hooks that `Refresh` runs may have closed the form.
  if (form.IsOpen()) form.OnRefocus(userData);
}

FormBehaviour* FormManager::GetUIForm(int serialId) const {
  return FindForm(m_Open, [&](const auto& form) { return form.SerialId() == serialId; });
}

FormBehaviour* FormManager::GetUIForm(std::string_view assetName) const {
  // Finds the form opened earliest if several share the asset, whereas `FormGroup::GetUIForm`
  // finds the topmost.
  return FindForm(m_Open, [&](const auto& form) { return form.AssetName() == assetName; });
}

void FormManager::GetAllLoadedUIForms(std::vector<FormBehaviour*>& forms) const {
  forms.assign(m_Open.begin(), m_Open.end());
  std::erase(forms, nullptr);
}

bool FormManager::IsLoadingUIForm(std::string_view assetName) const {
  return std::ranges::any_of(m_Loading, [&](const auto& loading) { return loading.second == assetName; });
}

FormGroup* FormManager::GetUIGroup(std::string_view groupName) const {
  const Engine::SceneObject* object = Object().Find(groupName);
  return object ? object->Get<FormGroup>() : nullptr;
}

void FormManager::Update(float elapseSeconds, float realElapseSeconds) {
  // Updates may open and close forms, which would upset a loop over `m_Open` itself. A form opened
  // during the pass waits for the next one, and one closed during it is skipped by its flag.
  m_Updating = m_Open;
  for (FormBehaviour* form : m_Updating) {
    if (form && form->m_Open && !form->m_Paused) form->OnUpdate(elapseSeconds, realElapseSeconds);
  }
}

}  // namespace Framework
