#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/engine/scene/Signal.h"
#include "platform/framework/core/FrameworkModule.h"
#include "platform/framework/core/PoolEventArgs.h"
#include "platform/framework/form/FormGroup.h"

namespace Framework {

/// Which form to open, and how.
struct FormRequest {
  std::string AssetName;
  std::string GroupName;
  Framework::UserData UserData = {};
  int Priority = 0;
  bool PauseCoveredForms = false;
};

struct OpenUIFormSuccessEventArgs : PoolEventArgs {
  Engine::Handle<FormBehaviour> Form;
  Framework::UserData UserData;
};

struct OpenUIFormFailureEventArgs : PoolEventArgs, FormRequest {
  int SerialId = 0;
  std::string ErrorMessage;
};

/// Opens forms into the `FormGroup`s on its object's children, and keeps closed forms whole for their next
/// opening.
class FormManager : public FrameworkModule {
 public:
  FormManager() : FrameworkModule(ModuleOrder::Forms) {}

  /// Returns the serial id; the form opens on a later frame, and the event pool tells the outcome.
  int OpenUIForm(FormRequest request);
  int OpenUIForm(std::string assetName, std::string groupName, UserData userData = {});

  /// Closes the form without its `CloseUI` hook, or calls off its loading. Closing twice does no harm.
  void CloseUIForm(int serialId, const UserData& userData = {});
  void CloseUIForm(FormBehaviour& form, const UserData& userData = {});

  /// Raised after a form has closed, or its loading has been called off.
  Engine::Signal<> FormClosed;

  /// Brings an open form to the top of its group.
  void RefocusUIForm(FormBehaviour& form, const UserData& userData = {});

  /// The open form, or null.
  FormBehaviour* GetUIForm(int serialId) const;
  FormBehaviour* GetUIForm(std::string_view assetName) const;
  bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }

  /// Refills the list with the open forms in the order in which they were opened.
  void GetAllLoadedUIForms(std::vector<FormBehaviour*>& forms) const;

  /// Builds the form now, kept closed for its next opening, unless one is open or kept already. Answers
  /// whether the form can be opened: false, with the fault logged, when its template is missing or broken.
  /// A screen that takes a price before it opens a form asks this first.
  bool Prepare(const std::string& assetName, std::string_view groupName);

  bool IsLoadingUIForm(std::string_view assetName) const;
  bool IsLoadingAnyUIForm() const { return !m_Loading.empty(); }

  /// The group of that name, or null.
  FormGroup* GetUIGroup(std::string_view groupName) const;

 private:
  void Update(float elapseSeconds, float realElapseSeconds) override;
  void Open(int serialId, const FormRequest& request);
  FormBehaviour* TakeClosed(const std::string& assetName);
  static FormBehaviour& Create(const std::string& assetName, FormGroup& group);

  int m_LastSerialId = 0;
  /// Asset names by serial id.
  std::map<int, std::string> m_Loading;
  std::vector<Engine::Handle<FormBehaviour>> m_Open;
  std::vector<Engine::Handle<FormBehaviour>> m_Closed;
  std::vector<Engine::Handle<FormBehaviour>> m_Updating;
};

}  // namespace Framework
