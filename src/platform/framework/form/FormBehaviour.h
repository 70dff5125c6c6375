#pragma once

#include <string>

#include "platform/engine/scene/SceneBehaviour.h"
#include "platform/framework/core/UserData.h"

namespace Framework {

/// The logic of a form, a component on its template's root. It is initialised once and may then be opened and
/// closed many times; the manager switches its visibility, so no hook needs to call its base.
class FormBehaviour : public Engine::SceneBehaviour {
 public:
  /// Differs for every opening.
  int SerialId() const { return m_SerialId; }
  const std::string& AssetName() const { return m_AssetName; }
  const std::string& GroupName() const { return m_GroupName; }
  bool IsOpen() const { return m_Open; }

  bool Visible() const { return m_Visible; }
  /// Only an open form can be made visible.
  void SetVisible(bool visible);

  /// The player's way out, for forms that grant or save first. Closing through the manager skips it.
  virtual void CloseUI() {}

 protected:
  virtual void OnInit(const UserData& /*userData*/) {}
  virtual void OnOpen(const UserData& /*userData*/) {}
  virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
  virtual void OnClose(const UserData& /*userData*/) {}

  /// A form above asked to pause those it covers; a paused form is invisible and not updated.
  virtual void OnPause() {}
  virtual void OnResume() {}
  /// Another form of the group lies above this one, or no longer does.
  virtual void OnCover() {}
  virtual void OnReveal() {}
  virtual void OnRefocus(const UserData& /*userData*/) {}
  /// `depthInUIGroup` counts from 1 at the bottom of the group.
  virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

  virtual void InternalSetVisible(bool visible);

 private:
  friend class FormGroup;
  friend class FormManager;

  int m_SerialId = 0;
  std::string m_AssetName;
  std::string m_GroupName;
  bool m_Initialised = false;
  bool m_Open = false;
  bool m_Visible = false;
  bool m_PausesCovered = false;
  bool m_Paused = false;
  bool m_Covered = false;
};

}  // namespace Framework
