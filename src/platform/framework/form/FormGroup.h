#pragma once

#include <string_view>
#include <vector>

#include "platform/framework/form/FormBehaviour.h"

namespace Framework {

/// Sits beside a `FormGroup` and turns its depth into a drawing order.
class FormGroupHelper : public Engine::SceneBehaviour {
 public:
  virtual void SetDepth(int depth) = 0;
};

/// A stack of open forms, the newest on top. Its object is their parent, and its name is the group's.
class FormGroup : public Engine::SceneBehaviour {
 public:
  int Depth() const { return m_Depth; }
  void SetDepth(int depth);

  /// The topmost open form of that asset, or null.
  FormBehaviour* GetUIForm(std::string_view assetName) const;
  bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName) != nullptr; }

  void Declare(Engine::Fields& fields) override;

 private:
  friend class FormManager;

  void OnStart() override { SetDepth(m_Depth); }
  void PutOnTop(FormBehaviour& form);
  void Remove(FormBehaviour& form);
  /// Tells each form its depth, and whether it is covered or paused.
  void Refresh();
  static void SetPaused(FormBehaviour& form, bool paused);
  static void SetCovered(FormBehaviour& form, bool covered);

  int m_Depth = 0;
  int m_Refreshes = 0;
  /// The topmost first.
  std::vector<Engine::Handle<FormBehaviour>> m_Forms;
};

}  // namespace Framework
