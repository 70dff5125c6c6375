#pragma once

#include "platform/framework/form/FormBehaviour.h"

/// The base of the game's forms: sorts them by their group, and closes them through `CloseUI`.
class UGui : public Framework::FormBehaviour {
 public:
  void CloseUI() override;
  /// The sorting order that the template gives the form.
  int OriginalDepth() const { return m_OriginalDepth; }

 protected:
  /// An override calls this first.
  void OnInit(const Framework::UserData& userData) override;
  void OnDepthChanged(int uiGroupDepth, int depthInUIGroup) override;

 private:
  int m_OriginalDepth = 0;
};
